#include "summary_window/lot_list_model.h"

#include <limits>

#include "compile/group_figures.h"

namespace {

QString text_of(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

constexpr std::size_t kRecordColumn = 1;  // a number among the texts

}  // namespace

LotListModel::LotListModel(QObject* parent) : QAbstractTableModel(parent) {}

void LotListModel::show_lots(const std::vector<closeout::IncludedLot>& lots, const std::string& roughage_entry,
                             char decimal_separator) {
  beginResetModel();
  table_ = closeout::lot_table(lots, roughage_entry, decimal_separator);
  number_columns_ = table_.columns() - table_.text_columns();
  sort_values_.clear();
  sort_values_.reserve(lots.size() * number_columns_);
  constexpr double kNotANumber = -std::numeric_limits<double>::infinity();
  const double fraction = closeout::roughage_fraction(roughage_entry);
  for (const closeout::IncludedLot& lot : lots) {
    const closeout::RunTotals& t = lot.tally.totals;
    sort_values_.insert(sort_values_.end(), {static_cast<double>(t.head_in), static_cast<double>(t.head_sold),
                                             static_cast<double>(t.deads)});
    const closeout::GroupFigures figures = closeout::group_figures_with_fraction(lot.tally, fraction);
    for (const closeout::Figure* figure : closeout::figures_in_table_order(figures)) {
      sort_values_.push_back(figure && figure->available ? figure->value : kNotANumber);
    }
  }
  endResetModel();
}

int LotListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rows());
}

int LotListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.columns());
}

QVariant LotListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const auto column = static_cast<std::size_t>(index.column());
  const bool number = column >= table_.text_columns();
  switch (role) {
    case Qt::DisplayRole: return text_of(table_.cell(row, column));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::Alignment((number || column == kRecordColumn ? Qt::AlignRight : Qt::AlignLeft) |
                                               Qt::AlignVCenter));
    case kSortRole:
      if (number) return sort_values_[row * number_columns_ + (column - table_.text_columns())];
      if (column == kRecordColumn) return text_of(table_.cell(row, column)).toULongLong();
      return text_of(table_.cell(row, column));
    default: return {};
  }
}

QVariant LotListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= static_cast<int>(table_.columns())) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return QString::fromStdString(table_.header()[static_cast<std::size_t>(section)]);
}

QStringList LotListModel::header() const {
  QStringList out;
  for (const std::string& text : table_.header()) out << QString::fromStdString(text);
  return out;
}

QStringList LotListModel::row(int row) const {
  QStringList out;
  for (std::size_t c = 0; c < table_.columns(); ++c) out << text_of(table_.cell(static_cast<std::size_t>(row), c));
  return out;
}
