#pragma once
// Breakdowns and lot lists as tables of texts, for the renderers and the
// desktop program's views alike: whole numbers as digits, 32-bit totals as
// the report prints them, each figure by the report's pattern ("n/a" where
// not available), an empty cell where a figure is absent. A lot list has a
// row for every lot of a run, so the cells are kept in one buffer.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "compile/breakdown.h"
#include "compile/group_figures.h"
#include "compile/included_lot.h"

namespace closeout {

class AnalysisTable {
 public:
  // The first `text_columns` columns hold texts, the others numbers. With
  // wrap_header, a heading wider than its column's cells takes several
  // lines of the text, broken at its spaces.
  AnalysisTable(std::vector<std::string> header, std::size_t text_columns, bool wrap_header = false)
      : header_(std::move(header)), text_columns_(text_columns), wrap_header_(wrap_header) {}

  const std::vector<std::string>& header() const { return header_; }
  std::size_t columns() const { return header_.size(); }
  std::size_t text_columns() const { return text_columns_; }
  bool wrap_header() const { return wrap_header_; }
  std::size_t rows() const { return columns() == 0 ? 0 : ends_.size() / columns(); }
  std::string_view cell(std::size_t row, std::size_t column) const {
    const std::size_t i = row * columns() + column;
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(cells_).substr(begin, ends_[i] - begin);
  }

  // Rows are added cell by cell, columns() cells each.
  void add_cell(std::string_view text) {
    cells_ += text;
    ends_.push_back(cells_.size());
  }
  void reserve_rows(std::size_t rows, std::size_t bytes_per_row) {
    ends_.reserve(rows * columns());
    cells_.reserve(rows * bytes_per_row);
  }
  // The rows of a table of the same columns, after these.
  void append_rows(const AnalysisTable& other) {
    const std::size_t base = cells_.size();
    cells_ += other.cells_;
    for (std::size_t end : other.ends_) ends_.push_back(base + end);
  }

 private:
  std::vector<std::string> header_;
  std::size_t text_columns_;
  bool wrap_header_;
  std::string cells_;
  std::vector<std::size_t> ends_;  // where each cell ends in cells_, row by row
};

// Every figure of a part in the order the tables show them: each place of
// the report's order (null where absent), then the two cost figures.
std::vector<const Figure*> figures_in_table_order(const GroupFigures& figures);
// Their labels, every place filled.
const std::vector<std::string>& figure_labels_in_table_order();

// A row per figure: "Lots Included:", "Head In:", "Head Sold:", then the
// figures in table order (a carcass percentage only when some group has
// it); a column per group, "All" last. The header is the key's caption and
// the groups. roughage_entry is the Diet Roughage % box, as for the report.
AnalysisTable breakdown_table(const Breakdown& breakdown, const std::string& roughage_entry,
                              char decimal_separator = '.');

// A row per lot: where it comes from and what it is (directory, record, lot,
// start date, origin, facility, facility type, gender, in-weight), its head
// in, head sold and deads, then its figures in table order. The headings
// wrap. A long list is formed on several threads.
AnalysisTable lot_table(const std::vector<IncludedLot>& lots, const std::string& roughage_entry,
                        char decimal_separator = '.');

// The table as text: each column as wide as its widest entry (its heading's
// longest word, when the heading wraps), two spaces apart, texts to the
// left and numbers to the right; each line right-trimmed and handed to
// `line` (valid until the next call).
void write_table_text(const AnalysisTable& table, const std::function<void(std::string_view line)>& line);
// The same lines appended to *out, each ending in '\n'; those of a long
// table are formed on two threads.
void append_table_text(const AnalysisTable& table, std::string* out);
std::vector<std::string> table_text_lines(const AnalysisTable& table);

}  // namespace closeout
