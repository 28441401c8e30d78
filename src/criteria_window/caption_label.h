#pragma once
// A static caption that reports a click on it (the criteria captions explain
// their input when clicked).

#include <QLabel>

class CaptionLabel : public QLabel {
  Q_OBJECT

 public:
  explicit CaptionLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};
