#pragma once
// A further-directory box: a text box that shows a long directory from its
// start once the user has left it, offers "Browse..." for a folder chooser
// at its right end, and takes a folder dropped onto it. What a chosen or
// dropped folder is written as, and whether a text is too long for the
// saved list, the window decides.

#include "criteria_window/text_box.h"

class QAction;

class DirectoryBox : public TextBox {
  Q_OBJECT

 public:
  explicit DirectoryBox(QWidget* parent = nullptr);

  // The "Browse..." action inside the box, named after the box.
  QAction* browse_action() const { return browse_; }

 signals:
  void browseRequested();
  void folderDropped(const QString& path);

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QAction* browse_;
};
