#pragma once
// "Breakdown": the figures of the shown run by one group key, a column per
// group and "All" last (the report's own figures), a row per figure. A box
// chooses the key; "Save as CSV..." (Ctrl+S) and "Print" (Ctrl+P) keep it;
// Ctrl+C copies the cells selected.

#include <QStringList>
#include <QWidget>
#include <memory>

#include "compile/compile_result.h"

class MessageBoxes;
class QComboBox;
class QTableWidget;
class SaveFileChooser;

class BreakdownView : public QWidget {
  Q_OBJECT

 public:
  BreakdownView(MessageBoxes& messages, SaveFileChooser& files, QWidget* parent = nullptr);

  // Shows this run's breakdown by the key chosen.
  // The run is shared with the summary window's other views.
  void show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator);
  closeout::GroupKey key() const;
  void choose_key(closeout::GroupKey key);
  // The lines "Print" prints: the report's heading, then the table.
  QStringList print_lines() const;

 public slots:
  void saveCsv_Click();
  void print_Click();

 private:
  void fill_table();

  MessageBoxes& messages_;
  SaveFileChooser& files_;
  QComboBox* key_box_;
  QTableWidget* table_;
  std::shared_ptr<const closeout::CompileResult> run_ = std::make_shared<closeout::CompileResult>();
  char decimal_separator_ = '.';
};
