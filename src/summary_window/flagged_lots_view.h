#pragma once
// "Flagged lots": the lots of the shown run that fail the checks, a row per
// lot and check failed (directory, record, lot, check, the lot's value, the
// range), and under them every check with the range the run held the lots
// to and why. Opened from the summary window's status line; "Save as
// CSV..." (Ctrl+S) keeps the list, Ctrl+C copies the cells selected.

#include <QWidget>
#include <memory>

#include "compile/compile_result.h"

class MessageBoxes;
class PrintDialogs;
class QLabel;
class QTableWidget;
class SaveFileChooser;

class FlaggedLotsView : public QWidget {
  Q_OBJECT

 public:
  FlaggedLotsView(MessageBoxes& messages, SaveFileChooser& files, PrintDialogs& prints, QWidget* parent = nullptr);

  // The run is shared with the summary window's other views.
  void show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator);

 public slots:
  void saveCsv_Click();

 private:
  void fill_flagged();
  void fill_ranges();

  MessageBoxes& messages_;
  SaveFileChooser& files_;
  QLabel* title_;
  QTableWidget* flagged_;
  QTableWidget* ranges_;
  std::shared_ptr<const closeout::CompileResult> run_ = std::make_shared<closeout::CompileResult>();
  char decimal_separator_ = '.';
};
