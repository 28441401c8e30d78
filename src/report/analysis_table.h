#pragma once
// Breakdowns and lot lists as tables of texts, for the renderers and the
// desktop program's views alike: whole numbers as digits, 32-bit totals as
// the report prints them, each figure by the report's pattern ("n/a" where
// not available), an empty cell where a figure is absent. A lot list has a
// row for every lot of a run, so the cells are kept in a few large buffers.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "compile/breakdown.h"
#include "compile/group_figures.h"
#include "compile/included_lot.h"
#include "report/report_layout.h"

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
  std::size_t rows() const { return rows_; }
  std::string_view cell(std::size_t row, std::size_t column) const {
    const Part& part = part_of(row);
    return part.cell((row - part.first_row) * columns() + column);
  }
  // f(column, text) for each cell of the row, in order.
  template <typename F>
  void for_each_cell(std::size_t row, F f) const {
    const Part& part = part_of(row);
    const std::size_t first = (row - part.first_row) * columns();
    const char* const cells = part.cells.data();
    std::size_t begin = first == 0 ? 0 : part.ends[first - 1];
    for (std::size_t c = 0; c < columns(); ++c) {
      const std::size_t end = part.ends[first + c];
      f(c, std::string_view(cells + begin, end - begin));
      begin = end;
    }
  }

  // The characters of the widest cell of a column, and the most bytes
  // beyond its characters that a cell of the column holds (UTF-8).
  std::size_t widest(std::size_t column) const {
    std::size_t widest = 0;
    for (const Part& part : parts_) widest = std::max<std::size_t>(widest, part.widest[column]);
    return widest;
  }
  std::size_t most_extra_bytes(std::size_t column) const {
    std::size_t most = 0;
    for (const Part& part : parts_) most = std::max<std::size_t>(most, part.extra_bytes[column]);
    return most;
  }

  // Characters on screen of a text (valid UTF-8, mostly ASCII here).
  static std::size_t display_width(std::string_view text);

  // Rows are added cell by cell, columns() cells each; `ascii` when the
  // text is known to be ASCII, as numbers are.
  void add_cell(std::string_view text, bool ascii = false) {
    add_cell_by([text](std::string* cells) { cells->append(text); }, ascii);
  }
  // A cell that `write` appends to the string it is given; `ascii` when it
  // writes ASCII only, as numbers are.
  template <typename Write>
  void add_cell_by(Write write, bool ascii = false) {
    if (parts_.empty() || (column_ == 0 && parts_.back().full())) new_part();
    Part& part = parts_.back();
    const std::size_t begin = part.cells.size();
    write(&part.cells);
    part.close_cell(begin, column_, ascii);
    if (++column_ == columns()) column_ = 0, ++rows_;
  }
  void reserve_rows(std::size_t rows, std::size_t bytes_per_row) {
    if (parts_.empty()) new_part();
    parts_.back().ends.reserve(rows * columns());
    parts_.back().cells.reserve(rows * bytes_per_row);
  }
  // The rows of a table of the same columns, after these; taken over, not copied.
  void append_rows(AnalysisTable&& other) {
    for (Part& part : other.parts_) {
      part.first_row += rows_;
      parts_.push_back(std::move(part));
    }
    rows_ += other.rows_;
  }

 private:
  // Rows whose cells are kept in one buffer, cell ends as 32-bit offsets;
  // the widths of their columns measured as the cells come.
  struct Part {
    static constexpr std::size_t kLargest = std::size_t{1} << 31;
    std::size_t first_row;
    std::string cells;
    std::vector<std::uint32_t> ends;
    std::vector<std::uint32_t> widest;
    std::vector<std::uint32_t> extra_bytes;
    bool full() const { return cells.size() >= kLargest; }
    // The cell from `begin` to the end of the cells.
    void close_cell(std::size_t begin, std::size_t column, bool ascii) {
      ends.push_back(static_cast<std::uint32_t>(cells.size()));
      const std::size_t size = cells.size() - begin;
      std::size_t width = size;
      if (!ascii) {
        width = display_width(std::string_view(cells).substr(begin));
        extra_bytes[column] = std::max<std::uint32_t>(extra_bytes[column], static_cast<std::uint32_t>(size - width));
      }
      if (width > widest[column]) widest[column] = static_cast<std::uint32_t>(width);
    }
    std::string_view cell(std::size_t i) const {
      const std::size_t begin = i == 0 ? 0 : ends[i - 1];
      return std::string_view(cells).substr(begin, ends[i] - begin);
    }
  };
  const Part& part_of(std::size_t row) const {
    std::size_t s = parts_.size() - 1;
    while (parts_[s].first_row > row) --s;
    return parts_[s];
  }
  void new_part() {
    parts_.push_back(Part{rows_, {}, {}, std::vector<std::uint32_t>(columns()), std::vector<std::uint32_t>(columns())});
  }
  std::vector<std::string> header_;
  std::size_t text_columns_;
  bool wrap_header_;
  std::vector<Part> parts_;
  std::size_t rows_ = 0;
  std::size_t column_ = 0;  // of the next cell
};

// Every figure of a part in the order the tables show them: each place of
// the report's order (null where absent), then the two cost figures.
inline constexpr std::size_t kTableFigures = kFigurePlaces + 2;
std::array<const Figure*, kTableFigures> figures_in_table_order(const GroupFigures& figures);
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
// The same lines, each ending in '\n', handed to `write` in pieces, in
// order; those of a long table are formed on two threads, a piece of rows
// at a time, and never stand whole in memory.
void write_table_text_pieces(const AnalysisTable& table, const std::function<void(std::string_view)>& write);
// The same text appended to *out.
void append_table_text(const AnalysisTable& table, std::string* out);
std::vector<std::string> table_text_lines(const AnalysisTable& table);

}  // namespace closeout
