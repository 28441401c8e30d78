/*
 * Turns a table view's selection into tab-separated text and gives the view its copy and save
 * commands. selected_cells_as_text first marks the selected cells in a grid of flags. It then
 * keeps only the rows and columns holding a mark and orders the columns as the header shows them.
 * From these it writes a heading line, then one line per used row. add_table_commands wires that
 * text to the clipboard and adds both commands to the right-click menu.
 */
#include "summary_window/table_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <vector>

namespace {

// A cell's text on one line of its own: tabs and line breaks would start
// another cell or row.
QString one_cell(QString text) {
  for (QChar& c : text) {
    if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
  }
  return text;
}

}  // namespace

QString selected_cells_as_text(const QTableView& table, const QString& corner) {
  const QAbstractItemModel* model = table.model();
  const QItemSelectionModel* selection = table.selectionModel();
  // No model or no selection gives an empty string, which the Copy action treats as nothing to
  // copy.
  if (!model || !selection || !selection->hasSelection()) return {};
  const int rows = model->rowCount();
  const int columns = model->columnCount();
  // Marked range by range: a selection of many rows has as many ranges.
  std::vector<char> marked(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0);
  // Row-major index into marked: cell (2, 3) of a 5-column model is 2 * 5 + 3 = 13.
  const auto cell = [columns](int r, int c) {
    return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c);
  };
  std::vector<char> row_used(static_cast<std::size_t>(rows), 0);
  std::vector<char> column_used(static_cast<std::size_t>(columns), 0);
  for (const QItemSelectionRange& range : selection->selection()) {
    for (int r = range.top(); r <= range.bottom(); ++r) {
      row_used[static_cast<std::size_t>(r)] = 1;
      for (int c = range.left(); c <= range.right(); ++c) {
        column_used[static_cast<std::size_t>(c)] = 1;
        marked[cell(r, c)] = 1;
      }
    }
  }
  // Columns in the order the header shows them, leaving out hidden ones.
  std::vector<int> shown_columns;
  // Walking visual positions instead of logical columns keeps any order the user gave the columns
  // by dragging.
  for (int visual = 0; visual < columns; ++visual) {
    const int c = table.horizontalHeader()->logicalIndex(visual);
    if (column_used[static_cast<std::size_t>(c)] && !table.isColumnHidden(c)) shown_columns.push_back(c);
  }
  const bool row_headings = table.verticalHeader()->isVisible();
  QStringList line;
  QString text;
  // The corner sits above the row headings, so every line has the same number of cells.
  if (row_headings) line << one_cell(corner);
  for (int c : shown_columns) line << one_cell(model->headerData(c, Qt::Horizontal).toString());
  text += line.join(u'\t') + u'\n';
  for (int r = 0; r < rows; ++r) {
    if (!row_used[static_cast<std::size_t>(r)] || table.isRowHidden(r)) continue;
    line.clear();
    if (row_headings) line << one_cell(model->headerData(r, Qt::Vertical).toString());
    for (int c : shown_columns) {
      // A cell in a used row and used column but outside the selection stays empty, so separate
      // selected blocks still line up under their headings.
      line << (marked[cell(r, c)] ? one_cell(model->index(r, c).data().toString()) : QString());
    }
    text += line.join(u'\t') + u'\n';
  }
  return text;
}

void add_table_commands(QTableView* table, std::function<QString()> corner, std::function<void()> save) {
  auto* copy = new QAction(QStringLiteral("&Copy"), table);
  copy->setObjectName(QStringLiteral("copy"));
  copy->setShortcut(QKeySequence::Copy);
  // Ctrl+C acts only while the table or one of its children has focus, not anywhere in the window.
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // corner is called at each copy, so its text follows the table's state at that moment. An empty
  // callback gives an empty corner.
  QObject::connect(copy, &QAction::triggered, table, [table, corner = std::move(corner)] {
    const QString text = selected_cells_as_text(*table, corner ? corner() : QString());
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
  });
  auto* save_csv = new QAction(QStringLiteral("Save as CS&V..."), table);
  save_csv->setObjectName(QStringLiteral("saveCsvFromMenu"));
  QObject::connect(save_csv, &QAction::triggered, table, std::move(save));
  table->addAction(copy);
  table->addAction(save_csv);
  // The right-click menu lists the widget's own actions, here Copy and Save as CSV.
  table->setContextMenuPolicy(Qt::ActionsContextMenu);
}
