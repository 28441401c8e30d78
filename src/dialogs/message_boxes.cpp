/*
 * Shows a modal box with only an OK button, over the given widget or else over the currently
 * active window.
 */
#include "dialogs/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

void DialogMessageBoxes::show(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok,
                  parent_ ? parent_ : QApplication::activeWindow());
  box.exec();
}
