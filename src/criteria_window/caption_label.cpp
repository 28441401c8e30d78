/*
 * Emits clicked on a left-button release inside the label, so a drag that ends outside the label
 * does not count.
 */
#include "criteria_window/caption_label.h"

#include <QMouseEvent>

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}
