/*
 * Serves the lot list to a Qt view and supplies its sort keys, search and quartile colours.
 * show_lots resets everything for a new list. It fills numeric keys for the head-count and figure
 * columns at once, and leaves the other columns empty. The text-column keys and the search text
 * are built the first time they are needed, by sorts_before and row_holds, in mutable caches.
 * colour_quartiles sets the spread that the background colours read. lots_ keeps the caller's
 * vector, so it must stay alive while the model is in use.
 */
#include "summary_window/lot_list_model.h"

#include <QColor>

#include <algorithm>
#include <limits>

#include "dialogs/utf8_text.h"

namespace {

// Among the text columns, those that sort by a number.
constexpr std::size_t kRecordColumn = 1;
// Both the record column and this date column hold text, but they sort as numbers.
constexpr std::size_t kStartDateColumn = 3;
constexpr std::size_t kInWeightColumn = 8;  // the class's name is its weight

// "n/a", no date, no class: below every value, as an empty text is.
constexpr double kNoValue = -std::numeric_limits<double>::infinity();

// A start date "MM/DD/YYYY" as the number YYYYMMDD; the parts may be apart
// by any other characters, the day missing ("MM/YYYY").
double date_sort_key(const QString& text) {
  // Collects each run of digits as one number. Once a number reaches 100000 it stops growing, so
  // long runs cannot overflow.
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
  // For example, "03/15/2021" gives 3, 15 and 2021, which make 20210315. "03/2021" gives 20210300.
  // One part, or four or more, has no value.
  if (parts.size() < 2 || parts.size() > 3) return kNoValue;
  const int month = parts.front();
  const int day = parts.size() == 3 ? parts[1] : 0;
  return parts.back() * 10000.0 + month * 100 + day;
}

double number_sort_key(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? value : kNoValue;
}

// Text in the order a reader expects: case set aside and each run of digits
// taken as a number, so "PEN2" comes before "pen10". "(none)" is no text.
QString text_sort_key(const QString& text) {
  // "(none)" becomes an empty key, which sorts before any text.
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
    // Each run is padded to 20 digits, so comparing strings compares the numbers. "pen2" gets
    // nineteen zeros before the 2, "pen10" gets eighteen before the 10, and "pen2" sorts first. A
    // run of 20 or more digits is not padded.
    if (end - start < kDigits) key += QString(kDigits - (end - start), u'0');
    key += QStringView(folded).mid(start, end - start);
    i = end;
  }
  return key;
}

}  // namespace

LotListModel::LotListModel(QObject* parent) : QAbstractTableModel(parent) {}

void LotListModel::show_lots(const std::vector<closeout::IncludedLot>& lots, char decimal_separator) {
  beginResetModel();
  table_ = closeout::lot_table(lots, decimal_separator);
  // One key slot per column. A column holds either numbers in values_ or text in texts_; an empty
  // slot means the keys are not built yet.
  values_.assign(table_.columns(), {});
  texts_.assign(table_.columns(), {});
  // Clearing the search text makes row_holds rebuild it for the new rows.
  search_text_.clear();
  search_ends_.clear();
  for (std::size_t c = table_.text_columns(); c < table_.columns(); ++c) values_[c].reserve(lots.size());
  for (const closeout::IncludedLot& lot : lots) {
    const closeout::RunTotals& t = lot.tally.totals;
    std::size_t c = table_.text_columns();
    for (double count : {static_cast<double>(t.head_in), static_cast<double>(t.head_sold),
                         static_cast<double>(t.deads)}) {
      values_[c++].push_back(count);
    }
    for (const closeout::Figure& figure : lot.figures.all()) {
      // Missing figures sort as kNoValue, below every real value.
      values_[c++].push_back(figure.available ? figure.value : kNoValue);
    }
  }
  // The figures follow the texts and the three head counts, in table order.
  lots_ = &lots;
  spread_index_.assign(table_.columns(), -1);
  for (std::size_t k = 0; k < closeout::kSpreadFigures.size(); ++k) {
    // A spread figure's column is the text columns, plus the three head counts, plus its index
    // among all figures. The check drops a column past the end of the table.
    const std::size_t column = table_.text_columns() + 3 + closeout::index_of(closeout::kSpreadFigures[k]);
    if (column < spread_index_.size()) spread_index_[column] = static_cast<int>(k);
  }
  // A new list turns the quartile colours off until colour_quartiles is called again.
  spread_ = nullptr;
  endResetModel();
}

void LotListModel::make_sort_keys(std::size_t column) const {
  const std::size_t rows = table_.rows();
  // Only these three text columns get numeric keys. Every other text column gets a text key.
  if (column == kStartDateColumn || column == kRecordColumn || column == kInWeightColumn) {
    values_[column].reserve(rows);
    for (std::size_t r = 0; r < rows; ++r) {
      const QString text = text_of(table_.cell(r, column));
      values_[column].push_back(column == kStartDateColumn ? date_sort_key(text) : number_sort_key(text));
    }
  } else {
    texts_[column].reserve(rows);
    for (std::size_t r = 0; r < rows; ++r) texts_[column].push_back(text_sort_key(text_of(table_.cell(r, column))));
  }
}

bool LotListModel::sorts_before(int left, int right, int column) const {
  const auto c = static_cast<std::size_t>(column);
  // Builds the column's keys the first time this column is sorted.
  if (values_[c].empty() && texts_[c].empty()) make_sort_keys(c);
  const auto l = static_cast<std::size_t>(left);
  const auto r = static_cast<std::size_t>(right);
  // Numeric columns compare by value and the others by text key.
  return values_[c].empty() ? texts_[c][l] < texts_[c][r] : values_[c][l] < values_[c][r];
}

void LotListModel::make_search_text() const {
  search_ends_.reserve(table_.rows());
  for (std::size_t r = 0; r < table_.rows(); ++r) {
    for (std::size_t c = 0; c < table_.columns(); ++c) {
      const std::string_view cell = table_.cell(r, c);
      // All-ASCII cells are lowercased byte by byte. Any other cell is case-folded through Qt and
      // stored as UTF-8. The text sought must be folded the same way to match.
      if (std::all_of(cell.begin(), cell.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        for (char byte : cell) search_text_ += byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
      } else {
        search_text_ += text_of(cell).toCaseFolded().toStdString();
      }
      search_text_ += '\0';  // no text found spans two cells
    }
    search_ends_.push_back(search_text_.size());
  }
}

bool LotListModel::row_holds(int row, const std::string& text) const {
  // The search text is built when the number of stored row ends no longer matches the number of
  // rows, as after show_lots.
  if (search_ends_.size() != table_.rows()) make_search_text();
  const auto r = static_cast<std::size_t>(row);
  // Each row's slice runs from the end of the row before it up to its own end, so a match never
  // crosses rows.
  const std::size_t begin = r == 0 ? 0 : search_ends_[r - 1];
  return std::string_view(search_text_).substr(begin, search_ends_[r] - begin).find(text) != std::string_view::npos;
}

int LotListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rows());
}

int LotListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.columns());
}

void LotListModel::colour_quartiles(const closeout::FigureSpreads* spread) {
  spread_ = spread;
  // The whole table is refreshed for the background role. A null spread clears the colours.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

int LotListModel::quartile(int row, int column) const {
  // -1 means no colour: no spread set, no lots, a column outside the table, or a column that is
  // not a spread figure.
  if (!spread_ || !lots_ || column < 0 || static_cast<std::size_t>(column) >= spread_index_.size()) return -1;
  const int place = spread_index_[static_cast<std::size_t>(column)];
  if (place < 0) return -1;
  const closeout::Spread& s = (*spread_)[static_cast<std::size_t>(place)];
  const closeout::Figure figure =
      (*lots_)[static_cast<std::size_t>(row)].figures[closeout::kSpreadFigures[static_cast<std::size_t>(place)]];
  if (s.n == 0 || !figure.available) return -1;
  const double v = figure.value;
  // Values on a boundary fall in the lower quarter. With p25 10, median 20 and p75 30, 20 gives 1
  // and 31 gives 3.
  return v <= s.p25 ? 0 : v <= s.median ? 1 : v <= s.p75 ? 2 : 3;
}

QVariant LotListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const auto column = static_cast<std::size_t>(index.column());
  const bool number = column >= table_.text_columns();
  switch (role) {
    case Qt::DisplayRole: return text_of(table_.cell(row, column));
    case Qt::TextAlignmentRole:
      // Record numbers are text, but they are right-aligned like the numeric columns.
      return QVariant::fromValue(Qt::Alignment((number || column == kRecordColumn ? Qt::AlignRight : Qt::AlignLeft) |
                                               Qt::AlignVCenter));
    case Qt::BackgroundRole: {
      // Light enough to read the figures on: lowest quarter blue to highest orange.
      static const QColor kQuarters[] = {QColor(0xcf, 0xe2, 0xf3), QColor(0xe8, 0xf1, 0xe0), QColor(0xfc, 0xf0, 0xc8),
                                         QColor(0xf9, 0xd5, 0xb8)};
      const int q = quartile(index.row(), index.column());
      return q < 0 ? QVariant() : QVariant(kQuarters[q]);
    }
    default: return {};
  }
}

QVariant LotListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= static_cast<int>(table_.columns())) {
    // Other roles, the vertical header and sections out of range go to the base class.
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
