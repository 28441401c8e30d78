#include "summary_window/lot_list_model.h"

#include <limits>

#include "compile/group_figures.h"

namespace {

QString text_of(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Among the text columns, those that sort by a number.
constexpr std::size_t kRecordColumn = 1;
constexpr std::size_t kStartDateColumn = 3;
constexpr std::size_t kInWeightColumn = 8;  // the class's name is its weight

// "n/a", no date, no class: below every value, as an empty text is.
constexpr double kNoValue = -std::numeric_limits<double>::infinity();

// A start date "MM/DD/YYYY" as the number YYYYMMDD; the parts may be apart
// by any other characters, the day missing ("MM/YYYY").
double date_sort_key(const QString& text) {
  QList<int> parts;
  bool in_digits = false;
  for (QChar c : text) {
    if (c >= u'0' && c <= u'9') {
      if (!in_digits) parts << 0;
      if (parts.back() < 100000) parts.back() = parts.back() * 10 + (c.unicode() - u'0');
      in_digits = true;
    } else {
      in_digits = false;
    }
  }
  if (parts.size() < 2 || parts.size() > 3) return kNoValue;
  const int month = parts.front();
  const int day = parts.size() == 3 ? parts[1] : 0;
  return parts.back() * 10000.0 + month * 100 + day;
}

// Text in the order a reader expects: case set aside and each run of digits
// taken as a number, so "PEN2" comes before "pen10". "(none)" is no text.
QString text_sort_key(const QString& text) {
  if (text == QLatin1String(closeout::kNoGroup.data(), static_cast<qsizetype>(closeout::kNoGroup.size()))) return {};
  constexpr qsizetype kDigits = 20;
  const QString folded = text.toCaseFolded();
  QString key;
  key.reserve(folded.size() + kDigits);
  for (qsizetype i = 0; i < folded.size();) {
    if (!folded[i].isDigit()) {
      key += folded[i++];
      continue;
    }
    qsizetype end = i;
    while (end < folded.size() && folded[end].isDigit()) ++end;
    qsizetype start = i;
    while (start + 1 < end && folded[start] == u'0') ++start;  // 007 is 7
    if (end - start < kDigits) key += QString(kDigits - (end - start), u'0');
    key += QStringView(folded).mid(start, end - start);
    i = end;
  }
  return key;
}

}  // namespace

LotListModel::LotListModel(QObject* parent) : QAbstractTableModel(parent) {}

void LotListModel::show_lots(const std::vector<closeout::IncludedLot>& lots, const std::string& roughage_entry,
                             char decimal_separator) {
  beginResetModel();
  table_ = closeout::lot_table(lots, roughage_entry, decimal_separator);
  number_columns_ = table_.columns() - table_.text_columns();
  sort_values_.clear();
  sort_values_.reserve(lots.size() * number_columns_);
  const double fraction = closeout::roughage_fraction(roughage_entry);
  for (const closeout::IncludedLot& lot : lots) {
    const closeout::RunTotals& t = lot.tally.totals;
    sort_values_.insert(sort_values_.end(), {static_cast<double>(t.head_in), static_cast<double>(t.head_sold),
                                             static_cast<double>(t.deads)});
    const closeout::GroupFigures figures = closeout::group_figures_with_fraction(lot.tally, fraction);
    for (const closeout::Figure* figure : closeout::figures_in_table_order(figures)) {
      sort_values_.push_back(figure && figure->available ? figure->value : kNoValue);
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
    case kSortRole: return sort_key(row, column);
    default: return {};
  }
}

QVariant LotListModel::sort_key(std::size_t row, std::size_t column) const {
  if (column >= table_.text_columns()) return sort_values_[row * number_columns_ + (column - table_.text_columns())];
  const QString text = text_of(table_.cell(row, column));
  switch (column) {
    case kStartDateColumn: return date_sort_key(text);
    case kRecordColumn:
    case kInWeightColumn: {
      bool ok = false;
      const double value = text.toDouble(&ok);
      return ok ? value : kNoValue;
    }
    default: return text_sort_key(text);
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
