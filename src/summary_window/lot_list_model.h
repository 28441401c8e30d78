#pragma once
// The lot list of a run as a table model: the texts of the lot list table;
// for sorting, each number column by its value, the start date as a date,
// the record and in-weight class as numbers ("n/a" and empty cells below
// every value) and each text column by its text, case set aside and the
// numbers in it as numbers; for the filter, the rows' texts case-folded.

#include <QAbstractTableModel>
#include <QString>
#include <string>
#include <vector>

#include "compile/compile_result.h"
#include "report/lot_table.h"

class LotListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit LotListModel(QObject* parent = nullptr);

  // The lots stay the caller's and must outlive their showing.
  void show_lots(const std::vector<closeout::IncludedLot>& lots, char decimal_separator);
  // Colours each cell of a figure whose spread the run holds by the quarter
  // of the lots its value falls in (at most P25, the median, P75, above),
  // from `spread` (the run's, of every lot); null: no colours.
  void colour_quartiles(const closeout::FigureSpreads* spread);
  // The quarter a cell falls in, 0 to 3, or -1 (no colour).
  int quartile(int row, int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Whether row `left` comes before row `right` sorted by `column`, in
  // ascending order. The keys of a text column are made when it is first
  // sorted by.
  bool sorts_before(int left, int right, int column) const;
  // Whether a cell of row `row` holds `text` (case-folded, UTF-8). The
  // rows' texts to search are made at the first call.
  bool row_holds(int row, const std::string& text) const;

  // The columns of texts come first, this many.
  int text_columns() const { return static_cast<int>(table_.text_columns()); }
  // The header and the cells of row `row`.
  QStringList header() const;
  QStringList row(int row) const;

 private:
  void make_sort_keys(std::size_t column) const;
  void make_search_text() const;

  closeout::AnalysisTable table_{{}, 0};
  const std::vector<closeout::IncludedLot>* lots_ = nullptr;
  std::vector<int> spread_index_;  // per column: its figure's place in kSpreadFigures, or -1
  const closeout::FigureSpreads* spread_ = nullptr;
  // Sort keys, column by column and row by row: a number for the number
  // columns (made with the list) and those text columns that hold numbers
  // or dates, a text for the others.
  mutable std::vector<std::vector<double>> values_;
  mutable std::vector<std::vector<QString>> texts_;
  // Every row's cells case-folded in UTF-8, each ending in '\0'; row r
  // ends before search_ends_[r].
  mutable std::string search_text_;
  mutable std::vector<std::size_t> search_ends_;
};
