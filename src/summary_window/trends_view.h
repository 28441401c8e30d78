#pragma once
// "Trends": one figure of the shown run by year started, a bar per year and
// the pooled value of all lots as a line, the figure's unit on the value
// axis. Under each bar its year, and its lots on a second line where there
// is room; turned upright when the years are crowded. A bar's tooltip and
// the legend tell the lots too. A box chooses the figure; "Save as PNG...",
// "Save as SVG...", "Print..." and "Preview..." keep the chart, with a line
// under it that tells when it was made from which directories. Where the
// run holds them, a second line: the five years before each year, pooled.

#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "compile/compile_result.h"

class MessageBoxes;
class PrintDialogs;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QPainter;
class SaveFileChooser;

class TrendsView : public QWidget {
  Q_OBJECT

 public:
  TrendsView(MessageBoxes& messages, SaveFileChooser& files, PrintDialogs& prints, QWidget* parent = nullptr);

  // The run is shared with the summary window's other views.
  void show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator);
  void choose_figure(closeout::FigureId id);
  closeout::FigureId figure_id() const;
  // The chosen figure's label, as the box shows it.
  QString figure() const;
  QChartView* chart_view() const { return chart_view_; }

 public slots:
  void savePng_Click();
  void saveSvg_Click();
  void print_Click();
  void printPreview_Click();

 private:
  void draw_chart();
  QLineSeries* rolling_line(const closeout::Breakdown& years, closeout::FigureId id) const;
  // Labels as the room under each bar allows.
  void fit_year_labels();
  void print(bool preview);

  MessageBoxes& messages_;
  SaveFileChooser& files_;
  PrintDialogs& prints_;
  QComboBox* figure_box_;
  QChartView* chart_view_;
  QLabel* status_;
  // Each year's label: the year, and its lots as a second line.
  QStringList years_;
  QStringList lots_;
  int label_mode_ = -1;  // as fit_year_labels last set them
  std::shared_ptr<const closeout::CompileResult> run_ = std::make_shared<closeout::CompileResult>();
  char decimal_separator_ = '.';
};
