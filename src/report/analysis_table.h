#pragma once
// A table of texts (a breakdown, a lot list) for the renderers and the
// desktop program's views alike. A lot list has a row for every lot of a
// run, so the cells are kept in a few large buffers, and each column's
// width is measured as its cells come.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  void set_wrap_header(bool wrap) { wrap_header_ = wrap; }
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
  std::size_t widest(std::size_t column) const;
  std::size_t most_extra_bytes(std::size_t column) const;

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
  void reserve_rows(std::size_t rows, std::size_t bytes_per_row);
  // The rows of a table of the same columns, after these; taken over, not copied.
  void append_rows(AnalysisTable&& other);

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
      if (ascii) {
        const std::size_t width = cells.size() - begin;
        if (width > widest[column]) widest[column] = static_cast<std::uint32_t>(width);
      } else {
        measure_cell(begin, column);
      }
    }
    void measure_cell(std::size_t begin, std::size_t column);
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
  void new_part();
  std::vector<std::string> header_;
  std::size_t text_columns_;
  bool wrap_header_;
  std::vector<Part> parts_;
  std::size_t rows_ = 0;
  std::size_t column_ = 0;  // of the next cell
};

}  // namespace closeout
