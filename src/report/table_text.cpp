#include "report/table_text.h"

#include <algorithm>

#include "report/piece_writer.h"
#include "report/word_wrap.h"

namespace closeout {
namespace {

std::size_t display_width(std::string_view text) { return AnalysisTable::display_width(text); }

std::size_t longest_word(std::string_view text) {
  std::size_t longest = 0;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    longest = std::max(longest, display_width(text.substr(0, space)));
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
  }
  return longest;
}


// How a table's text is laid out: each column's width and heading lines.
struct TextLayout {
  std::vector<std::size_t> widths;
  std::vector<char> ascii;     // every cell of the column: its bytes are its characters
  std::size_t line_bytes = 0;  // room for the widest line: all widths, the gaps and multi-byte characters
  std::vector<std::vector<std::string>> heading;  // column by column
  std::size_t heading_lines = 1;
};

TextLayout text_layout(const AnalysisTable& table) {
  const std::size_t columns = table.columns();
  TextLayout layout;
  layout.widths.resize(columns);
  for (std::size_t c = 0; c < columns; ++c) {
    layout.widths[c] = table.wrap_header() ? longest_word(table.header()[c]) : display_width(table.header()[c]);
  }
  // Bytes beyond the characters shown, the most in any cell of each column.
  layout.ascii.resize(columns);
  for (std::size_t c = 0; c < columns; ++c) {
    layout.widths[c] = std::max(layout.widths[c], table.widest(c));
    const std::size_t extra_bytes =
        std::max(table.header()[c].size() - display_width(table.header()[c]), table.most_extra_bytes(c));
    layout.ascii[c] = table.most_extra_bytes(c) == 0;
    layout.line_bytes += layout.widths[c] + 2 + extra_bytes;
  }
  layout.heading.resize(columns);
  for (std::size_t c = 0; c < columns; ++c) {
    layout.heading[c] = table.wrap_header() ? wrapped_words(table.header()[c], layout.widths[c])
                                            : std::vector<std::string>{table.header()[c]};
    layout.heading_lines = std::max(layout.heading_lines, layout.heading[c].size());
  }
  return layout;
}

// Lays out one line in place, right-trimmed, without its line break, on
// the end of *out: spaces first, then each cell copied to where it goes.
class LineLayout {
 public:
  LineLayout(const AnalysisTable& table, const TextLayout& layout, std::string* out)
      : table_(table), layout_(layout), out_(out), start_(out->size()) {
    out->resize(start_ + layout.line_bytes, ' ');
    line_ = out->data() + start_;
  }
  // The next cell, of column c; `measured` when its width is not its size.
  void put(std::size_t c, std::string_view cell, bool measured) {
    if (c > 0) at_ += 2;
    const std::size_t pad = layout_.widths[c] - (measured ? display_width(cell) : cell.size());
    const bool text = c < table_.text_columns();
    if (!text) at_ += pad;
    char* to = line_ + at_;
    for (char byte : cell) *to++ = byte;  // cells are short: no call to copy them
    at_ += cell.size();
    if (!cell.empty()) end_ = at_;
    if (text) at_ += pad;
  }
  void finish() { out_->resize(start_ + end_); }

 private:
  const AnalysisTable& table_;
  const TextLayout& layout_;
  std::string* out_;
  std::size_t start_;
  char* line_;
  std::size_t at_ = 0;   // bytes so far
  std::size_t end_ = 0;  // after the last cell that is not empty
};

void append_heading_line(const AnalysisTable& table, const TextLayout& layout, std::size_t k, std::string* out) {
  LineLayout line(table, layout, out);
  for (std::size_t c = 0; c < table.columns(); ++c) {
    line.put(c, k < layout.heading[c].size() ? std::string_view(layout.heading[c][k]) : std::string_view(), true);
  }
  line.finish();
}

void append_row_line(const AnalysisTable& table, const TextLayout& layout, std::size_t r, std::string* out) {
  LineLayout line(table, layout, out);
  table.for_each_cell(r, [&](std::size_t c, std::string_view cell) { line.put(c, cell, !layout.ascii[c]); });
  line.finish();
}

// Rows [first, last), each line ending in '\n'.
void append_row_lines(const AnalysisTable& table, const TextLayout& layout, std::size_t first, std::size_t last,
                      std::string* out) {
  for (std::size_t r = first; r < last; ++r) {
    append_row_line(table, layout, r, out);
    *out += '\n';
  }
}

}  // namespace

void write_table_text(const AnalysisTable& table, const std::function<void(std::string_view line)>& line) {
  const TextLayout layout = text_layout(table);
  std::string text;
  for (std::size_t k = 0; k < layout.heading_lines; ++k) {
    text.clear();
    append_heading_line(table, layout, k, &text);
    line(text);
  }
  for (std::size_t r = 0; r < table.rows(); ++r) {
    text.clear();
    append_row_line(table, layout, r, &text);
    line(text);
  }
}

void write_table_text_pieces(const AnalysisTable& table, const std::function<void(std::string_view)>& write) {
  const TextLayout layout = text_layout(table);
  std::string heading;
  for (std::size_t k = 0; k < layout.heading_lines; ++k) {
    append_heading_line(table, layout, k, &heading);
    heading += '\n';
  }
  write(heading);
  constexpr std::size_t kPieceRows = 1024;
  const std::size_t rows = table.rows();
  write_pieces(
      (rows + kPieceRows - 1) / kPieceRows,
      [&](std::size_t piece, std::string* buffer) {
        append_row_lines(table, layout, piece * kPieceRows, std::min(rows, (piece + 1) * kPieceRows), buffer);
      },
      write);
}

void append_table_text(const AnalysisTable& table, std::string* out) {
  write_table_text_pieces(table, [out](std::string_view piece) { out->append(piece); });
}

std::vector<std::string> table_text_lines(const AnalysisTable& table) {
  std::vector<std::string> lines;
  lines.reserve(table.rows() + 1);
  write_table_text(table, [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

}  // namespace closeout
