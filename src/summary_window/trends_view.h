#pragma once
// "Trends": one figure of the shown run by year started, a bar per year
// ("2019 (60 lots)" under it) and the pooled value of all lots as a line. A
// box chooses the figure; "Save as PNG..." and "Save as SVG..." keep the
// chart.

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "compile/compile_result.h"

class MessageBoxes;
class QChart;
class QChartView;
class QComboBox;
class SaveFileChooser;

class TrendsView : public QWidget {
  Q_OBJECT

 public:
  TrendsView(MessageBoxes& messages, SaveFileChooser& files, QWidget* parent = nullptr);

  // The run is shared with the summary window's other views.
  void show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator);
  // Chooses the figure by its label, as the box shows it.
  void choose_figure(const QString& label);
  QString figure() const;
  QChartView* chart_view() const { return chart_view_; }

 public slots:
  void savePng_Click();
  void saveSvg_Click();

 private:
  void draw_chart();

  MessageBoxes& messages_;
  SaveFileChooser& files_;
  QComboBox* figure_box_;
  QChartView* chart_view_;
  std::shared_ptr<const closeout::CompileResult> run_ = std::make_shared<closeout::CompileResult>();
  char decimal_separator_ = '.';
};
