/*
 * Shows the shown run's breakdown by one group key in a read-only table, with the box plot for the
 * same key under it. show_run stores the shared run and separator. Both show_run and a change in
 * the key box call fill_table, which rebuilds the note, the box plot and the table from
 * closeout::breakdown_table. Save, print and preview each render the run and the current key again
 * through the report renderers, so they always match the key on screen. The status line shows
 * where the last print went.
 */
#include "summary_window/breakdown_view.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dialogs/utf8_text.h"
#include "report/analysis_csv_renderer.h"
#include "report/breakdown_table.h"
#include "report/analysis_text_renderer.h"
#include "summary_window/analysis_output.h"
#include "summary_window/box_plot.h"
#include "summary_window/printout_trace.h"
#include "summary_window/printouts.h"
#include "summary_window/table_commands.h"

BreakdownView::BreakdownView(MessageBoxes& messages, SaveFileChooser& files, PrintDialogs& prints, QWidget* parent)
    : QWidget(parent, Qt::Window),
      messages_(messages),
      files_(files),
      prints_(prints),
      key_box_(new QComboBox(this)),
      table_(new QTableWidget(this)),
      note_(new QLabel(this)),
      status_(new QLabel(this)),
      box_plot_(new BoxPlot(messages, files, this)) {
  setObjectName(QStringLiteral("breakdownView"));
  setWindowTitle(QStringLiteral("Breakdown"));
  key_box_->setObjectName(QStringLiteral("key"));
  for (closeout::GroupKey key : closeout::kGroupKeys) {
    // Each item holds its GroupKey as int data. key() and choose_key convert through this data,
    // not through the item's position.
    key_box_->addItem(text_of(closeout::group_key_caption(key)), static_cast<int>(key));
  }
  table_->setObjectName(QStringLiteral("table"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectItems);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  table_->setTabKeyNavigation(false);  // Tab goes on to the box and the buttons
  // Gives the table its own copy and save commands. The caption for copied cells follows the key
  // chosen at the time of use, not at construction.
  add_table_commands(
      table_, [this] { return text_of(closeout::group_key_caption(key())); }, [this] { saveCsv_Click(); });

  auto* save = new QPushButton(QStringLiteral("Save as &CSV..."), this);
  save->setObjectName(QStringLiteral("saveCsv"));
  auto* print = new QPushButton(QStringLiteral("&Print..."), this);
  print->setObjectName(QStringLiteral("print"));
  auto* preview = new QPushButton(QStringLiteral("Pre&view..."), this);
  preview->setObjectName(QStringLiteral("printPreview"));
  note_->setObjectName(QStringLiteral("note"));
  note_->setWordWrap(true);
  status_->setObjectName(QStringLiteral("status"));
  auto* caption = new QLabel(QStringLiteral("&Group by:"), this);
  caption->setBuddy(key_box_);

  auto* top = new QHBoxLayout;
  top->addWidget(caption);
  top->addWidget(key_box_);
  top->addStretch();
  top->addWidget(print);
  top->addWidget(preview);
  top->addWidget(save);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(table_, 3);
  layout->addWidget(note_);
  layout->addWidget(box_plot_, 2);
  layout->addWidget(status_);
  resize(900, 700);

  // A key change, whether made by the user or by choose_key, rebuilds the table and the box plot.
  connect(key_box_, &QComboBox::currentIndexChanged, this, [this] { fill_table(); });
  connect(save, &QPushButton::clicked, this, &BreakdownView::saveCsv_Click);
  connect(print, &QPushButton::clicked, this, &BreakdownView::print_Click);
  connect(preview, &QPushButton::clicked, this, &BreakdownView::printPreview_Click);
  // These shortcuts act anywhere in this window, because the shortcut's default context is the
  // window.
  new QShortcut(QKeySequence::Save, this, this, &BreakdownView::saveCsv_Click);
  new QShortcut(QKeySequence::Print, this, this, &BreakdownView::print_Click);
}

closeout::GroupKey BreakdownView::key() const { return static_cast<closeout::GroupKey>(key_box_->currentData().toInt()); }

void BreakdownView::choose_key(closeout::GroupKey key) {
  // Changing the index emits currentIndexChanged, which calls fill_table. Choosing the key that is
  // already shown changes nothing and does not refill.
  key_box_->setCurrentIndex(key_box_->findData(static_cast<int>(key)));
}

void BreakdownView::show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator) {
  run_ = std::move(run);
  decimal_separator_ = decimal_separator;
  fill_table();
}

void BreakdownView::fill_table() {
  // clear() drops both the items and the header labels, so labels from the previous key never
  // remain.
  table_->clear();
  note_->setText(closeout::group_key_note(key()).empty() ? QString() : text_of(closeout::breakdown_note(key())));
  note_->setVisible(!note_->text().isEmpty());
  // The box plot is updated before the breakdown is checked, so it also changes when this key has
  // no breakdown.
  box_plot_->show_breakdown(run_, key());
  const closeout::Breakdown* breakdown = run_->analysis.breakdown(key());
  if (!breakdown) {
    table_->setRowCount(0);
    table_->setColumnCount(0);
    return;
  }
  const closeout::AnalysisTable table =
      closeout::breakdown_table(*breakdown, decimal_separator_);
  // Column 0 of the analysis table holds the figure names and becomes the vertical header, so the
  // widget has one column fewer. For example, figure, 2019, 2020 and All give three widget
  // columns: 2019, 2020 and All.
  table_->setColumnCount(static_cast<int>(table.columns()) - 1);
  table_->setRowCount(static_cast<int>(table.rows()));
  QStringList groups;
  for (std::size_t c = 1; c < table.columns(); ++c) groups << QString::fromStdString(table.header()[c]);
  table_->setHorizontalHeaderLabels(groups);
  QStringList figures;
  for (std::size_t r = 0; r < table.rows(); ++r) {
    figures << text_of(table.cell(r, 0));
    for (std::size_t c = 1; c < table.columns(); ++c) {
      auto* item = new QTableWidgetItem(text_of(table.cell(r, c)));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // c - 1 shifts each cell left by the column taken out for the figure names.
      table_->setItem(static_cast<int>(r), static_cast<int>(c) - 1, item);
    }
  }
  table_->setVerticalHeaderLabels(figures);
  table_->resizeColumnsToContents();
}

QStringList BreakdownView::print_lines() const {
  QStringList lines;
  // Renders the text from the run and the key, not from the widget, so the lines match the
  // command-line text for the same key.
  for (const std::string& line : closeout::render_analysis_text_lines(*run_, key(), false, decimal_separator_)) {
    lines << QString::fromStdString(line);
  }
  return lines;
}

QString BreakdownView::document_name() const {
  return QStringLiteral("Breakdown by ") + text_of(closeout::group_key_caption(key())).toLower();
}

void BreakdownView::saveCsv_Click() {
  const QString name = document_name();
  // Writes the analysis CSV for the current key, with the run's trace added, through the save-file
  // chooser. The suggested name follows the key, as in "Breakdown by year".
  save_bytes_through_chooser(
      this, files_, messages_,
      {QStringLiteral("Save as CSV"), name, QStringLiteral(".csv"), QStringLiteral("CSV files (*.csv)"), name},
      csv_with_trace(closeout::render_analysis_csv(*run_, key(), false), *run_, QDateTime::currentDateTime()));
}

void BreakdownView::print_Click() { print(false); }

void BreakdownView::printPreview_Click() { print(true); }

void BreakdownView::print(bool preview) {
  const QString name = document_name();
  const QString sent = print_with_dialog(
      this, prints_, messages_,
      analysis_printout(*run_, key(), name, decimal_separator_, QDateTime::currentDateTime()), preview, name,
      QStringLiteral("Use \"Save as CSV...\" to keep a copy."));
  // An empty result leaves the previous status as it was.
  if (!sent.isEmpty()) status_->setText(sent);
}
