/*
 * Measures a table's cells and manages its parts. A column's widest cell and its most extra UTF-8
 * bytes are the largest over all parts. Appended tables keep their parts, renumbered to follow
 * these rows.
 */
#include "report/analysis_table.h"

#include <algorithm>

#include "records/text.h"

namespace closeout {

// Any byte of 0x80 or above means non-ASCII text, counted by utf8_length; pure ASCII text is its
// byte count.
std::size_t AnalysisTable::display_width(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return utf8_length(text);
  }
  return text.size();
}

std::size_t AnalysisTable::widest(std::size_t column) const {
  std::size_t widest = 0;
  for (const Part& part : parts_) widest = std::max<std::size_t>(widest, part.widest[column]);
  return widest;
}

std::size_t AnalysisTable::most_extra_bytes(std::size_t column) const {
  std::size_t most = 0;
  for (const Part& part : parts_) most = std::max<std::size_t>(most, part.extra_bytes[column]);
  return most;
}

void AnalysisTable::reserve_rows(std::size_t rows, std::size_t bytes_per_row) {
  if (parts_.empty()) new_part();
  parts_.back().ends.reserve(rows * columns());
  parts_.back().cells.reserve(rows * bytes_per_row);
}

void AnalysisTable::append_rows(AnalysisTable&& other) {
  for (Part& part : other.parts_) {
    // Renumbers the taken parts: after 10 rows here, the other's part that began at row 0 begins
    // at row 10.
    part.first_row += rows_;
    parts_.push_back(std::move(part));
  }
  rows_ += other.rows_;
}

void AnalysisTable::Part::measure_cell(std::size_t begin, std::size_t column) {
  const std::size_t size = cells.size() - begin;
  const std::size_t width = display_width(std::string_view(cells).substr(begin));
  // Extra bytes are bytes beyond characters: "é" is 2 bytes and 1 character, giving 1.
  extra_bytes[column] = std::max<std::uint32_t>(extra_bytes[column], static_cast<std::uint32_t>(size - width));
  if (width > widest[column]) widest[column] = static_cast<std::uint32_t>(width);
}

void AnalysisTable::new_part() {
  // A new part starts at the current row count, with a zero width and zero extra bytes for each
  // column.
  parts_.push_back(Part{rows_, {}, {}, std::vector<std::uint32_t>(columns()), std::vector<std::uint32_t>(columns())});
}

}  // namespace closeout
