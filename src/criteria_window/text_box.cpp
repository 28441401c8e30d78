/*
 * Changes focus handling so that Tab, Backtab and shortcuts no longer select all the text.
 * gotFocus and lostFocus fire only when focus moves between controls, not on window activation or
 * popups.
 */
#include "criteria_window/text_box.h"

#include <QFocusEvent>

namespace {

bool is_window_switch(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

void TextBox::focusInEvent(QFocusEvent* event) {
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
      reason == Qt::ShortcutFocusReason) {
    // QLineEdit selects everything on these; hand it a neutral reason instead.
    QFocusEvent neutral(QEvent::FocusIn, Qt::OtherFocusReason);
    // QLineEdit still does its focus-in work, but the original reason decides the signal below.
    QLineEdit::focusInEvent(&neutral);
  } else {
    QLineEdit::focusInEvent(event);
  }
  if (!is_window_switch(reason)) emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (!is_window_switch(event->reason())) emit lostFocus();
}
