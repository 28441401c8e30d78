#pragma once
// The lot list of a run as a table model: the texts of the lot list table,
// and for sorting each number column by its value, the start date as a
// date, the record and in-weight class as numbers ("n/a" and empty cells
// below every value) and each text column by its text, case set aside and
// the numbers in it as numbers.

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "compile/compile_result.h"
#include "report/analysis_table.h"

class LotListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The role that gives a cell's sort key.
  static constexpr int kSortRole = Qt::UserRole;

  explicit LotListModel(QObject* parent = nullptr);

  void show_lots(const std::vector<closeout::IncludedLot>& lots, const std::string& roughage_entry,
                 char decimal_separator);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The columns of texts come first, this many.
  int text_columns() const { return static_cast<int>(table_.text_columns()); }
  // The header and the cells of row `row`.
  QStringList header() const;
  QStringList row(int row) const;

 private:
  QVariant sort_key(std::size_t row, std::size_t column) const;

  closeout::AnalysisTable table_{{}, 0};
  std::vector<double> sort_values_;  // row by row, one per number column
  std::size_t number_columns_ = 0;
};
