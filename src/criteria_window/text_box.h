#pragma once
// A single-line text box that reports focus changes the way the window's
// handlers expect them: gaining or losing the focus to another control of
// the window, not the window itself being activated or deactivated (a
// message box or the summary window opening must not complete a year).
// Unlike a plain QLineEdit it never selects its text by itself on Tab; the
// window's handlers decide which boxes select on focus.

#include <QLineEdit>

class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr) : QLineEdit(parent) {}

 signals:
  void gotFocus();
  void lostFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};
