/*
 * Shows a run's lots in a table that can be sorted and filtered. show_run gives the run's lots to
 * the lot list model, the proxy filters and sorts them, and the view sizes the columns and counts
 * the lots kept. Each key typed into the filter restarts a single-shot timer; its timeout, or
 * Enter, applies the filter through the proxy. Saving, printing and previewing first apply any
 * filter still waiting, then build a copy of the run that holds only the lots shown, in adding
 * order. The run is held through a shared pointer that starts as an empty result, so
 * colour_quartiles and shown_run can read it before any show_run.
 */
#include "summary_window/lots_view.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "report/analysis_csv_renderer.h"
#include "summary_window/analysis_output.h"
#include "summary_window/printout_trace.h"
#include "summary_window/printouts.h"
#include "summary_window/lot_figures_dialog.h"
#include "summary_window/lot_list_model.h"
#include "summary_window/lot_list_proxy.h"
#include "summary_window/table_commands.h"

namespace {

// A pause in typing this long filters the lots: a long list is not filtered
// again for each key.
constexpr int kFilterPauseMs = 200;

}  // namespace

// The proxy is built from model_, so model_ must stay declared before proxy_ in the class, because
// members are initialised in declaration order. Every child is parented to this window and is
// deleted with it.
LotsView::LotsView(MessageBoxes& messages, SaveFileChooser& files, PrintDialogs& prints, QWidget* parent)
    : QWidget(parent, Qt::Window),
      messages_(messages),
      files_(files),
      prints_(prints),
      model_(new LotListModel(this)),
      proxy_(new LotListProxy(model_, this)),
      filter_(new QLineEdit(this)),
      table_(new QTableView(this)),
      count_(new QLabel(this)),
      quartiles_(new QCheckBox(QStringLiteral("Colour by &quarter"), this)),
      status_(new QLabel(this)),
      filter_pause_(new QTimer(this)) {
  setObjectName(QStringLiteral("lotsView"));
  setWindowTitle(QStringLiteral("Lots"));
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
  table_->setTabKeyNavigation(false);  // Tab goes on to the filter and the button
  // Lets eventFilter see the table's key presses before the table handles them.
  table_->installEventFilter(this);
  add_table_commands(table_, {}, [this] { saveCsv_Click(); });
  count_->setObjectName(QStringLiteral("count"));
  // Single-shot and restarted by each key (see the textChanged connection), so the filter runs
  // once, kFilterPauseMs after the last key.
  filter_pause_->setSingleShot(true);
  filter_pause_->setInterval(kFilterPauseMs);

  auto* caption = new QLabel(QStringLiteral("&Filter:"), this);
  caption->setBuddy(filter_);
  auto* save = new QPushButton(QStringLiteral("Save as &CSV..."), this);
  save->setObjectName(QStringLiteral("saveCsv"));
  auto* print = new QPushButton(QStringLiteral("&Print..."), this);
  print->setObjectName(QStringLiteral("print"));
  auto* preview = new QPushButton(QStringLiteral("Pre&view..."), this);
  preview->setObjectName(QStringLiteral("printPreview"));
  status_->setObjectName(QStringLiteral("status"));
  auto* top = new QHBoxLayout;
  top->addWidget(caption);
  top->addWidget(filter_, 1);
  top->addWidget(count_);
  top->addWidget(quartiles_);
  top->addWidget(print);
  top->addWidget(preview);
  top->addWidget(save);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_);
  layout->addWidget(status_);
  resize(1100, 600);

  quartiles_->setObjectName(QStringLiteral("quartiles"));
  quartiles_->setToolTip(QStringLiteral("Each figure's cells coloured by the quarter of the lots they fall in: "
                                        "blue up to the 25th percentile, green to the median, yellow to the 75th, "
                                        "orange above"));
  connect(quartiles_, &QCheckBox::toggled, this, [this] { colour_quartiles(); });
  // qOverload<> picks QTimer::start() with no interval, so a restart keeps kFilterPauseMs; the
  // text that textChanged passes is dropped.
  connect(filter_, &QLineEdit::textChanged, filter_pause_, qOverload<>(&QTimer::start));
  connect(filter_pause_, &QTimer::timeout, this, &LotsView::apply_filter);
  connect(filter_, &QLineEdit::returnPressed, this, &LotsView::apply_filter);  // no need to wait
  // The index is a row of the proxy, and open_lot maps it to the lot list's row.
  connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { open_lot(index.row()); });
  connect(save, &QPushButton::clicked, this, &LotsView::saveCsv_Click);
  connect(print, &QPushButton::clicked, this, &LotsView::print_Click);
  connect(preview, &QPushButton::clicked, this, &LotsView::printPreview_Click);
  // A window-wide shortcut, so the standard Save keys work from the filter box as well as from the
  // table.
  new QShortcut(QKeySequence::Save, this, this, &LotsView::saveCsv_Click);
}

void LotsView::apply_filter() {
  // Stopping the timer keeps a pending timeout from filtering a second time after Enter or a save.
  filter_pause_->stop();
  proxy_->filter_by(filter_->text());
  count_shown();
}

// Enter or Space on a lot opens its figures, as a double click does.
bool LotsView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == table_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool opens = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    // KeypadModifier is masked out so the keypad's Enter counts as plain. Shift+Space and other
    // keys with modifiers go on to the table, and so do keys pressed when no row is current.
    if (opens && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && table_->currentIndex().isValid()) {
      open_lot(table_->currentIndex().row());
      // Consumed, so the table does not also act on the key.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void LotsView::colour_quartiles() {
  // With no spread in the run, the box is disabled and the model gets null, so no cell is coloured
  // whatever the box shows.
  quartiles_->setEnabled(run_->analysis.spread_found);
  model_->colour_quartiles(quartiles_->isChecked() && run_->analysis.spread_found ? &run_->analysis.all_spread
                                                                                  : nullptr);
}

void LotsView::show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator) {
  run_ = std::move(run);
  decimal_separator_ = decimal_separator;
  // The model keeps a pointer to run_'s lots, and run_ keeps them alive while they are shown. It
  // is filled before the columns are sized, because the sizing measures the new rows.
  model_->show_lots(run_->analysis.lots, decimal_separator);
  colour_quartiles();
  table_->resizeColumnsToContents();
  widen_text_columns();
  count_shown();
}

// Fitting columns to their contents measures a long list's first thousand
// rows only: each text column is made as wide as its widest text.
void LotsView::widen_text_columns() {
  // An empty list has nothing to measure, and proxy_->index(0, c) would be invalid.
  if (proxy_->rowCount() == 0) return;
  const QFontMetrics metrics(table_->font());
  // Advances of the 128 ASCII characters are looked up once; any other character is measured each
  // time it appears.
  std::array<int, 128> ascii{};
  for (char16_t c = 0; c < ascii.size(); ++c) ascii[c] = metrics.horizontalAdvance(QChar(c));
  for (int c = 0; c < model_->text_columns(); ++c) {
    // Advances summed character by character: quick on a long list and near
    // enough to find the widest text, which is then measured whole.
    QString widest;
    int widest_sum = -1;
    // Walks every lot of the model, not only the rows shown, so the width still fits after the
    // filter changes.
    for (int r = 0; r < model_->rowCount(); ++r) {
      const QString text = model_->index(r, c).data().toString();
      int sum = 0;
      for (QChar character : text) {
        sum += character.unicode() < ascii.size() ? ascii[character.unicode()] : metrics.horizontalAdvance(character);
      }
      // Strictly wider only, so of equally wide texts the first one is kept.
      if (sum > widest_sum) {
        widest_sum = sum;
        widest = text;
      }
    }
    // What a cell adds around its text, as the first row shown has it.
    const QModelIndex first = proxy_->index(0, c);
    // Example: a size hint of 120 for a text 100 wide, with the grid shown, gives a padding of 21,
    // so a widest text of 300 asks for 321.
    const int padding = table_->sizeHintForIndex(first).width() -
                        metrics.horizontalAdvance(first.data().toString()) + (table_->showGrid() ? 1 : 0);
    // std::max never narrows a column below what resizeColumnsToContents gave it.
    table_->setColumnWidth(c, std::max(table_->columnWidth(c), metrics.horizontalAdvance(widest) + padding));
  }
}

void LotsView::count_shown() {
  // For example "12 of 340 lots": the rows that pass the filter, then every lot.
  count_->setText(QStringLiteral("%1 of %2 lots").arg(proxy_->rowCount()).arg(model_->rowCount()));
}

std::vector<closeout::IncludedLot> LotsView::shown_lots() const {
  std::vector<int> rows;
  // The shown rows are mapped back to lot list rows and sorted, so the result is in adding order
  // whatever column the table is sorted by.
  for (int r = 0; r < proxy_->rowCount(); ++r) rows.push_back(proxy_->mapToSource(proxy_->index(r, 0)).row());
  std::sort(rows.begin(), rows.end());
  std::vector<closeout::IncludedLot> lots;
  lots.reserve(rows.size());
  for (int row : rows) lots.push_back(run_->analysis.lots[static_cast<std::size_t>(row)]);
  return lots;
}

void LotsView::open_lot(int view_row) {
  // A view row out of range maps to an invalid index whose row is -1, and then nothing opens.
  const int row = proxy_->mapToSource(proxy_->index(view_row, 0)).row();
  if (row < 0) return;
  // Each call opens a new dialog, parented to this window and so deleted with it.
  auto* dialog = new LotFiguresDialog(model_->header(), model_->row(row), this);
  dialog->show();
}

void LotsView::sort_by(const QString& heading, Qt::SortOrder order) {
  // indexOf needs an exact, case-sensitive match; with no match it gives -1 and the order is left
  // as it is.
  const int column = static_cast<int>(model_->header().indexOf(heading));
  if (column >= 0) table_->sortByColumn(column, order);
}

closeout::CompileResult LotsView::shown_run() const {
  // The whole run is copied, and only its lots are replaced by the ones shown.
  closeout::CompileResult shown = *run_;
  shown.analysis.lots = shown_lots();
  return shown;
}

void LotsView::saveCsv_Click() {
  if (filter_pause_->isActive()) apply_filter();  // the lots the box asks for, typed a moment ago
  const closeout::CompileResult shown = shown_run();
  // csv_with_trace puts the trace rows right after the CSV's heading rows.
  save_bytes_through_chooser(
      this, files_, messages_,
      {QStringLiteral("Save as CSV"), QStringLiteral("Lots"), QStringLiteral(".csv"), QStringLiteral("CSV files (*.csv)"),
       QStringLiteral("Lots")},
      csv_with_trace(closeout::render_analysis_csv(shown, std::nullopt, true), shown, QDateTime::currentDateTime()));
}

void LotsView::print_Click() { print(false); }

void LotsView::printPreview_Click() { print(true); }

void LotsView::print(bool preview) {
  // As when saving: a filter typed a moment ago is applied first.
  if (filter_pause_->isActive()) apply_filter();
  const QString sent = print_with_dialog(
      this, prints_, messages_,
      analysis_printout(shown_run(), std::nullopt, QStringLiteral("Lots"), decimal_separator_,
                        QDateTime::currentDateTime()),
      preview, QStringLiteral("The lot list"), QStringLiteral("Use \"Save as CSV...\" to keep a copy."));
  // The status line changes only when print_with_dialog returns a text.
  if (!sent.isEmpty()) status_->setText(sent);
}
