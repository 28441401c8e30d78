#pragma once
// "Lots": every lot of the shown run with its own figures, in the order the
// lots were added; a click on a column heading sorts by it, the filter box
// keeps the lots that hold its text in any column (once typing pauses), a
// double click, Enter or Space shows a lot's figures on their own. "Save as
// CSV..." (Ctrl+S), "Print..." and "Preview..." keep the lots shown; Ctrl+C
// copies the cells selected.

#include <QWidget>
#include <memory>

#include "compile/compile_result.h"

class LotListModel;
class LotListProxy;
class MessageBoxes;
class PrintDialogs;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;
class SaveFileChooser;

class LotsView : public QWidget {
  Q_OBJECT

 public:
  LotsView(MessageBoxes& messages, SaveFileChooser& files, PrintDialogs& prints, QWidget* parent = nullptr);

  // The run is shared with the summary window's other views.
  void show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator);
  // The lots shown, in adding order (filtered, not sorted).
  std::vector<closeout::IncludedLot> shown_lots() const;
  // Opens a lot's figures, as a double click on row `view_row` does.
  void open_lot(int view_row);
  // Sorts by the column of this heading, as a click on it does.
  void sort_by(const QString& heading, Qt::SortOrder order);

 public slots:
  void saveCsv_Click();
  void print_Click();
  void printPreview_Click();

  // Filters by the text in the box now, without waiting for a pause.
  void apply_filter();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void count_shown();
  void colour_quartiles();
  void widen_text_columns();
  void print(bool preview);
  closeout::CompileResult shown_run() const;

  MessageBoxes& messages_;
  SaveFileChooser& files_;
  PrintDialogs& prints_;
  LotListModel* model_;
  LotListProxy* proxy_;
  QLineEdit* filter_;
  QTableView* table_;
  QLabel* count_;
  QCheckBox* quartiles_;  // where the run holds the spread
  QLabel* status_;
  QTimer* filter_pause_;  // restarted by each key typed into the filter
  std::shared_ptr<const closeout::CompileResult> run_ = std::make_shared<closeout::CompileResult>();
  char decimal_separator_ = '.';
};
