#pragma once
// "Definitions": what every figure is, its formula in words, and how the
// breakdowns group the lots; the page closeout-report --definitions prints.

#include <QWidget>

class DefinitionsView : public QWidget {
  Q_OBJECT

 public:
  explicit DefinitionsView(QWidget* parent = nullptr);
};
