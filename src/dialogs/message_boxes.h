#pragma once
// Every message the windows show goes through MessageBoxes, so that tests
// can record the messages instead of waiting on a modal box.

#include <QString>

class QWidget;

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows text under title with a single OK button and no icon; returns when
  // the user has answered.
  virtual void show(const QString& title, const QString& text) = 0;
};

// The real thing: a modal QMessageBox over the parent window (by default
// the active window).
class DialogMessageBoxes : public MessageBoxes {
 public:
  explicit DialogMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
  void show(const QString& title, const QString& text) override;

 private:
  QWidget* parent_;
};
