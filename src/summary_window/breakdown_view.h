#pragma once
// "Breakdown": the figures of the shown run by one group key, a column per
// group and "All" last (the report's own figures), a row per figure. A box
// chooses the key; "Save as CSV..." (Ctrl+S), "Print..." (Ctrl+P) and
// "Preview..." keep it, and the line at the foot says where a print went;
// Ctrl+C copies the cells selected. Under the table, where the run holds
// the spread of the lots' figures, a box plot of one figure by the same key.

#include <QStringList>
#include <QWidget>
#include <memory>

#include "compile/compile_result.h"

class BoxPlot;
class MessageBoxes;
class PrintDialogs;
class QComboBox;
class QLabel;
class QTableWidget;
class SaveFileChooser;

class BreakdownView : public QWidget {
  Q_OBJECT

 public:
  BreakdownView(MessageBoxes& messages, SaveFileChooser& files, PrintDialogs& prints, QWidget* parent = nullptr);

  // Shows this run's breakdown by the key chosen.
  // The run is shared with the summary window's other views.
  void show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator);
  closeout::GroupKey key() const;
  void choose_key(closeout::GroupKey key);
  // The breakdown as text: the report's heading, then the table (the
  // command line's text; "Print" adds the trace and cuts a wide table).
  QStringList print_lines() const;
  // Under the table: the spread of the lots' figures in each group.
  BoxPlot* box_plot() const { return box_plot_; }

 public slots:
  void saveCsv_Click();
  void print_Click();
  void printPreview_Click();

 private:
  void fill_table();
  void print(bool preview);
  QString document_name() const;

  MessageBoxes& messages_;
  SaveFileChooser& files_;
  PrintDialogs& prints_;
  QComboBox* key_box_;
  QTableWidget* table_;
  QLabel* note_;  // where the groups put lots that several choices keep
  QLabel* status_;
  BoxPlot* box_plot_;
  std::shared_ptr<const closeout::CompileResult> run_ = std::make_shared<closeout::CompileResult>();
  char decimal_separator_ = '.';
};
