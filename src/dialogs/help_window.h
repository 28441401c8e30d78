#pragma once
// The user's guide in a window of its own: how to make a report, what each
// box does, the commands and views, what the figures mean, where the data
// is read from and what is never changed. The text is the program's own
// (users_guide.html, compiled in); the figures' words come from the same
// definitions the Definitions view shows.

#include <QString>
#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Scrolls to a section: "start", "boxes", "commands", "views",
  // "definitions", "data" or "unchanged"; empty: the contents.
  void show_section(const QString& section);

 private:
  QTextBrowser* browser_;
};

// Opens the guide at `section` (see HelpWindow::show_section), or brings the
// one already open to the front. The guide belongs to no window: it stays
// open beside them, and does not keep the program running once the others
// are closed.
HelpWindow* show_help(const QString& section = QString());
