/*
 * Lists the run's flagged lots in one table and, under it, every check with its range and reason
 * in another. show_run stores the shared run, sets the title and refills both tables from the
 * run's analysis. Save as CSV writes the run's heading rows and flagged rows with the trace. It
 * works from the run rather than from the widgets.
 */
#include "summary_window/flagged_lots_view.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "compile/lot_checks.h"
#include "dialogs/utf8_text.h"
#include "report/analysis_csv_renderer.h"
#include "report/checks_table.h"
#include "report/csv_renderer.h"
#include "summary_window/analysis_output.h"
#include "summary_window/printout_trace.h"
#include "summary_window/table_commands.h"

namespace {

const QString kDocumentName = QStringLiteral("Flagged lots");

// Gives both tables the same read-only, cell-selecting setup with no row numbers. Tab leaves the
// table instead of moving between cells.
QTableWidget* new_table(const char* name, QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setObjectName(QString::fromLatin1(name));
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectItems);
  table->setTabKeyNavigation(false);
  table->verticalHeader()->setVisible(false);
  return table;
}

// right picks right or left alignment. Each cell is always centred vertically.
QTableWidgetItem* cell(const QString& text, bool right) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return item;
}

}  // namespace

FlaggedLotsView::FlaggedLotsView(MessageBoxes& messages, SaveFileChooser& files, PrintDialogs&, QWidget* parent)
    : QWidget(parent, Qt::Window),
      messages_(messages),
      files_(files),
      title_(new QLabel(this)),
      flagged_(new_table("flagged", this)),
      ranges_(new_table("ranges", this)) {
  setObjectName(QStringLiteral("flaggedLotsView"));
  setWindowTitle(kDocumentName);
  title_->setObjectName(QStringLiteral("title"));
  // Both tables save the same CSV, so Ctrl+S and the save command give the same file whichever
  // table has focus.
  add_table_commands(flagged_, [] { return QString(); }, [this] { saveCsv_Click(); });
  add_table_commands(ranges_, [] { return QString(); }, [this] { saveCsv_Click(); });

  auto* save = new QPushButton(QStringLiteral("Save as &CSV..."), this);
  save->setObjectName(QStringLiteral("saveCsv"));
  auto* ranges_caption = new QLabel(
      QStringLiteral("The checks and the ranges this run held the lots to (a value at an end passes):"), this);
  ranges_caption->setWordWrap(true);
  auto* top = new QHBoxLayout;
  top->addWidget(title_);
  top->addStretch();
  top->addWidget(save);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(flagged_, 3);
  layout->addWidget(ranges_caption);
  layout->addWidget(ranges_, 2);
  resize(900, 600);

  connect(save, &QPushButton::clicked, this, &FlaggedLotsView::saveCsv_Click);
  new QShortcut(QKeySequence::Save, this, this, &FlaggedLotsView::saveCsv_Click);
}

void FlaggedLotsView::show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator) {
  run_ = std::move(run);
  decimal_separator_ = decimal_separator;
  title_->setText(text_of(closeout::checks_title(run_->analysis)));
  fill_flagged();
  fill_ranges();
}

void FlaggedLotsView::fill_flagged() {
  // The table is built before clear(), from the run's list of flagged lots with the view's decimal
  // separator.
  const closeout::AnalysisTable table = closeout::checks_table(run_->analysis.flagged, decimal_separator_);
  flagged_->clear();
  flagged_->setColumnCount(static_cast<int>(table.columns()));
  flagged_->setRowCount(static_cast<int>(table.rows()));
  QStringList header;
  for (const std::string& name : table.header()) header << text_of(name);
  flagged_->setHorizontalHeaderLabels(header);
  for (std::size_t r = 0; r < table.rows(); ++r) {
    for (std::size_t c = 0; c < table.columns(); ++c) {
      // Record and value are numbers; directory, lot, check and range words.
      flagged_->setItem(static_cast<int>(r), static_cast<int>(c), cell(text_of(table.cell(r, c)), c == 1 || c == 4));
    }
  }
  flagged_->resizeColumnsToContents();
}

void FlaggedLotsView::fill_ranges() {
  ranges_->clear();
  ranges_->setColumnCount(3);
  ranges_->setHorizontalHeaderLabels(
      {QStringLiteral("Check"), QStringLiteral("Range"), QStringLiteral("Why (of the usual range)")});
  // check_ranges is read with the same index as check_definitions, so the run's ranges must be in
  // the order of the definitions.
  const auto& checks = closeout::check_definitions();
  ranges_->setRowCount(static_cast<int>(checks.size()));
  for (std::size_t i = 0; i < checks.size(); ++i) {
    const int row = static_cast<int>(i);
    // A check that cannot be changed has no stored range to show, so a fixed rule is shown in its
    // place.
    const QString range = checks[i].changeable ? text_of(closeout::range_text(run_->analysis.check_ranges[i]))
                                               : QStringLiteral("head sold + deads at most head in");
    ranges_->setItem(row, 0, cell(text_of(checks[i].label), false));
    ranges_->setItem(row, 1, cell(range, false));
    ranges_->setItem(row, 2, cell(text_of(checks[i].reason), false));
  }
  ranges_->resizeColumnsToContents();
}

void FlaggedLotsView::saveCsv_Click() {
  save_bytes_through_chooser(
      this, files_, messages_,
      {QStringLiteral("Save as CSV"), kDocumentName, QStringLiteral(".csv"), QStringLiteral("CSV files (*.csv)"),
       QStringLiteral("The list of flagged lots")},
      csv_with_trace(closeout::csv_heading_rows(*run_) + closeout::csv_flagged_rows(*run_), *run_,
                     QDateTime::currentDateTime()));
}
