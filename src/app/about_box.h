#pragma once
// The About box: the program, its licence and the Qt it runs on.

#include <QString>

class MessageBoxes;

inline constexpr const char* kAboutTitle = "About Closeout History";

// The box's text: version, GPL-3.0-or-later, the Qt version built with and
// the one running, and Qt's licences.
QString about_text();

void show_about_box(MessageBoxes& messages);
