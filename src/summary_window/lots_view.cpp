#include "summary_window/lots_view.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "report/analysis_csv_renderer.h"
#include "summary_window/analysis_output.h"
#include "summary_window/printout_trace.h"
#include "summary_window/printouts.h"
#include "summary_window/lot_figures_dialog.h"
#include "summary_window/lot_list_model.h"

LotsView::LotsView(MessageBoxes& messages, SaveFileChooser& files, PrintDialogs& prints, QWidget* parent)
    : QWidget(parent, Qt::Window),
      messages_(messages),
      files_(files),
      prints_(prints),
      model_(new LotListModel(this)),
      proxy_(new QSortFilterProxyModel(this)),
      filter_(new QLineEdit(this)),
      table_(new QTableView(this)),
      count_(new QLabel(this)),
      status_(new QLabel(this)) {
  setObjectName(QStringLiteral("lotsView"));
  setWindowTitle(QStringLiteral("Lots"));
  proxy_->setSourceModel(model_);
  proxy_->setSortRole(LotListModel::kSortRole);
  proxy_->setFilterKeyColumn(-1);
  proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
  filter_->setObjectName(QStringLiteral("filter"));
  filter_->setPlaceholderText(QStringLiteral("Show the lots holding this text"));
  filter_->setClearButtonEnabled(true);
  table_->setObjectName(QStringLiteral("lots"));
  table_->setModel(proxy_);
  table_->setSortingEnabled(true);
  table_->sortByColumn(-1, Qt::AscendingOrder);  // adding order until a heading is clicked
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->setVisible(false);
  count_->setObjectName(QStringLiteral("count"));

  auto* caption = new QLabel(QStringLiteral("Filter:"), this);
  caption->setBuddy(filter_);
  auto* save = new QPushButton(QStringLiteral("Save as CSV..."), this);
  save->setObjectName(QStringLiteral("saveCsv"));
  auto* print = new QPushButton(QStringLiteral("Print..."), this);
  print->setObjectName(QStringLiteral("print"));
  auto* preview = new QPushButton(QStringLiteral("Preview..."), this);
  preview->setObjectName(QStringLiteral("printPreview"));
  status_->setObjectName(QStringLiteral("status"));
  auto* top = new QHBoxLayout;
  top->addWidget(caption);
  top->addWidget(filter_, 1);
  top->addWidget(count_);
  top->addWidget(print);
  top->addWidget(preview);
  top->addWidget(save);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_);
  layout->addWidget(status_);
  resize(1100, 600);

  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    proxy_->setFilterFixedString(text);
    count_shown();
  });
  connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { open_lot(index.row()); });
  connect(save, &QPushButton::clicked, this, &LotsView::saveCsv_Click);
  connect(print, &QPushButton::clicked, this, &LotsView::print_Click);
  connect(preview, &QPushButton::clicked, this, &LotsView::printPreview_Click);
}

void LotsView::show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator) {
  run_ = std::move(run);
  decimal_separator_ = decimal_separator;
  model_->show_lots(run_->analysis.lots, run_->criteria.diet_roughage, decimal_separator);
  table_->resizeColumnsToContents();
  count_shown();
}

void LotsView::count_shown() {
  count_->setText(QStringLiteral("%1 of %2 lots").arg(proxy_->rowCount()).arg(model_->rowCount()));
}

std::vector<closeout::IncludedLot> LotsView::shown_lots() const {
  std::vector<int> rows;
  for (int r = 0; r < proxy_->rowCount(); ++r) rows.push_back(proxy_->mapToSource(proxy_->index(r, 0)).row());
  std::sort(rows.begin(), rows.end());
  std::vector<closeout::IncludedLot> lots;
  lots.reserve(rows.size());
  for (int row : rows) lots.push_back(run_->analysis.lots[static_cast<std::size_t>(row)]);
  return lots;
}

void LotsView::open_lot(int view_row) {
  const int row = proxy_->mapToSource(proxy_->index(view_row, 0)).row();
  if (row < 0) return;
  auto* dialog = new LotFiguresDialog(model_->header(), model_->row(row), this);
  dialog->show();
}

void LotsView::sort_by(const QString& heading, Qt::SortOrder order) {
  const int column = static_cast<int>(model_->header().indexOf(heading));
  if (column >= 0) table_->sortByColumn(column, order);
}

closeout::CompileResult LotsView::shown_run() const {
  closeout::CompileResult shown = *run_;
  shown.analysis.lots = shown_lots();
  return shown;
}

void LotsView::saveCsv_Click() {
  const closeout::CompileResult shown = shown_run();
  save_bytes_through_chooser(
      this, files_, messages_, QStringLiteral("Save as CSV"), QStringLiteral("Lots"), QStringLiteral(".csv"),
      QStringLiteral("CSV files (*.csv)"),
      csv_with_trace(closeout::render_analysis_csv(shown, std::nullopt, true), shown, QDateTime::currentDateTime()));
}

void LotsView::print_Click() { print(false); }

void LotsView::printPreview_Click() { print(true); }

void LotsView::print(bool preview) {
  const QString sent = print_with_dialog(
      this, prints_, messages_,
      analysis_printout(shown_run(), std::nullopt, QStringLiteral("Lots"), decimal_separator_,
                        QDateTime::currentDateTime()),
      preview, QStringLiteral("The lot list"), QStringLiteral("Use \"Save as CSV...\" to keep a copy."));
  if (!sent.isEmpty()) status_->setText(sent);
}
