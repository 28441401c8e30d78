#pragma once
// The Breakdown view's box plot: for a chosen figure, a box per group of
// the breakdown shown and one for All, from the run's spread of the lots'
// own figures: whiskers at the lowest and highest lot, the box from the
// 25th to the 75th percentile, a line at the median. Under each box its
// group and how many lots have the figure; a group without any has no box.
// "Save Chart as PNG..." and "...SVG..." keep it with the run's trace under it.

#include <QWidget>
#include <memory>

#include "compile/compile_result.h"

class MessageBoxes;
class QChartView;
class QComboBox;
class SaveFileChooser;

class BoxPlot : public QWidget {
  Q_OBJECT

 public:
  BoxPlot(MessageBoxes& messages, SaveFileChooser& files, QWidget* parent = nullptr);

  // The run's breakdown by `key`; hidden when the run holds no spread.
  void show_breakdown(std::shared_ptr<const closeout::CompileResult> run, closeout::GroupKey key);
  void choose_figure(closeout::FigureId id);
  QChartView* chart_view() const { return chart_view_; }

 public slots:
  void savePng_Click();
  void saveSvg_Click();

 private:
  void draw();
  QString chart_name() const;

  MessageBoxes& messages_;
  SaveFileChooser& files_;
  QComboBox* figure_box_;
  QChartView* chart_view_;
  std::shared_ptr<const closeout::CompileResult> run_ = std::make_shared<closeout::CompileResult>();
  closeout::GroupKey key_ = closeout::GroupKey::year;
};
