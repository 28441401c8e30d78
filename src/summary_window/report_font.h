#pragma once
// The font the report is shown and printed in. The report's columns line up
// only where every character it holds has the same advance; a font's
// fixed-pitch flag does not tell that (Qt calls some fonts proportional
// whose letters are all one width, and a font may lack a character that
// then comes from a wider fallback).

#include <QFont>
#include <QStringList>

// The first font, among the system's fixed font and the usual monospaced
// families, in which every character of `lines` (and of printable ASCII)
// has one advance; the system's fixed font when none has.
QFont report_font(const QStringList& lines);

// Whether every character of `lines` and of printable ASCII has the same
// advance in `font`.
bool has_one_advance(const QFont& font, const QStringList& lines);
