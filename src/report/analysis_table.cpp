#include "report/analysis_table.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "records/number_text.h"
#include "records/text.h"
#include "report/report_layout.h"

namespace closeout {
namespace {

constexpr std::size_t kLotTextColumns = 9;  // directory ... in-weight

void add_figure(AnalysisTable* table, const Figure* figure, char decimal_separator) {
  table->add_cell_by(
      [&](std::string* cells) {
        if (figure && figure->available) {
          append_fixed_text(cells, figure->value, figure->decimals, decimal_separator);
        } else if (figure) {
          cells->append("n/a", 3);
        }
      },
      static_cast<unsigned char>(decimal_separator) < 0x80);
}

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

// The words of `text` on lines of at most `width` characters (a longer word
// on a line of its own).
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (!lines.empty() && display_width(lines.back()) + 1 + display_width(word) <= width) {
      lines.back() += ' ';
      lines.back() += word;
    } else {
      lines.emplace_back(word);
    }
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

std::size_t AnalysisTable::display_width(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return utf8_length(text);
  }
  return text.size();
}

std::array<const Figure*, kTableFigures> figures_in_table_order(const GroupFigures& figures) {
  std::array<const Figure*, kTableFigures> order{};
  const std::array<const Figure*, kFigurePlaces> places = figure_places(figures.report);
  std::copy(places.begin(), places.end(), order.begin());
  order[kFigurePlaces] = &figures.cost_of_gain;
  order[kFigurePlaces + 1] = &figures.breakeven_with_purchase;
  return order;
}

const std::vector<std::string>& figure_labels_in_table_order() {
  static const std::vector<std::string> labels = [] {
    Tally graded;  // graded and dressed head put every carcass percentage in place
    graded.totals.quality_graded_head = graded.totals.yield_graded_head = 1;
    graded.totals.dress_head = 1;
    const GroupFigures figures = group_figures(graded, "");
    std::vector<std::string> out;
    for (const Figure* figure : figures_in_table_order(figures)) out.emplace_back(figure->label);
    return out;
  }();
  return labels;
}

AnalysisTable breakdown_table(const Breakdown& breakdown, const std::string& roughage_entry,
                              char decimal_separator) {
  std::vector<std::string> header{std::string(group_key_caption(breakdown.by))};
  std::vector<GroupFigures> figures;
  std::vector<std::array<const Figure*, kTableFigures>> columns;
  figures.reserve(breakdown.groups.size());
  for (const BreakdownGroup& group : breakdown.groups) {
    header.push_back(group_heading(breakdown.by, group.key));
    figures.push_back(group_figures(group.tally, roughage_entry));
    columns.push_back(figures_in_table_order(figures.back()));
  }
  AnalysisTable table(std::move(header), 1);
  auto add_row = [&](std::string_view label, auto cell_of) {
    table.add_cell(label);
    for (std::size_t g = 0; g < breakdown.groups.size(); ++g) cell_of(breakdown.groups[g].tally.totals, g);
  };
  add_row("Lots Included:", [&](const RunTotals& t, std::size_t) { table.add_cell(std::to_string(t.lots_included)); });
  add_row("Head In:", [&](const RunTotals& t, std::size_t) { table.add_cell(std::to_string(t.head_in)); });
  add_row("Head Sold:",
          [&](const RunTotals& t, std::size_t) { table.add_cell(single_text(t.head_sold, decimal_separator)); });
  const std::vector<std::string>& labels = figure_labels_in_table_order();
  for (std::size_t place = 0; place < labels.size(); ++place) {
    const bool anywhere =
        std::any_of(columns.begin(), columns.end(), [&](const auto& column) { return column[place] != nullptr; });
    if (!anywhere) continue;
    add_row(labels[place],
            [&](const RunTotals&, std::size_t g) { add_figure(&table, columns[g][place], decimal_separator); });
  }
  return table;
}

namespace {

// The rows of lots [begin, end).
void add_lot_rows(AnalysisTable* table, const IncludedLot* begin, const IncludedLot* end,
                  const std::string& roughage_entry, char decimal_separator) {
  table->reserve_rows(static_cast<std::size_t>(end - begin), 256);
  const double fraction = roughage_fraction(roughage_entry);
  for (const IncludedLot* lot = begin; lot != end; ++lot) {
    const RunTotals& t = lot->tally.totals;
    const bool ascii_numbers = static_cast<unsigned char>(decimal_separator) < 0x80;
    table->add_cell(lot->directory);
    table->add_cell(std::to_string(lot->record), true);
    for (std::string_view text : {std::string_view(lot->name), std::string_view(lot->start_date),
                                  std::string_view(lot->origin), std::string_view(lot->facility)}) {
      table->add_cell(text);
    }
    for (std::string_view choice : {choice_shown(lot->facility_type), choice_shown(lot->gender),
                                    choice_shown(lot->in_weight)}) {
      table->add_cell(choice, true);  // the choices' names are ASCII
    }
    table->add_cell(std::to_string(t.head_in), true);
    table->add_cell(single_text(t.head_sold, decimal_separator), ascii_numbers);
    table->add_cell(single_text(t.deads, decimal_separator), ascii_numbers);
    const GroupFigures figures = group_figures_with_fraction(lot->tally, fraction);
    for (const Figure* figure : figures_in_table_order(figures)) add_figure(table, figure, decimal_separator);
  }
}

}  // namespace

AnalysisTable lot_table(const std::vector<IncludedLot>& lots, const std::string& roughage_entry,
                        char decimal_separator) {
  std::vector<std::string> header{"Directory", "Record",    "Lot",   "Start Date", "Origin",
                                  "Facility",  "Facility Type", "Gender", "In Weight", "Head In",
                                  "Head Sold", "Deads"};
  const std::vector<std::string>& labels = figure_labels_in_table_order();
  header.insert(header.end(), labels.begin(), labels.end());
  AnalysisTable table(header, kLotTextColumns, true);
  // A lot list of a large operation is long: its second half is formed on
  // a thread of its own while this one forms the first.
  constexpr std::size_t kSplitFrom = 2048;
  const IncludedLot* first = lots.data();
  const IncludedLot* middle = first + (lots.size() >= kSplitFrom ? lots.size() / 2 : lots.size());
  AnalysisTable second_half(header, kLotTextColumns, true);
  std::thread helper;
  if (middle != first + lots.size()) {
    try {
      helper = std::thread(
          [&] { add_lot_rows(&second_half, middle, first + lots.size(), roughage_entry, decimal_separator); });
    } catch (const std::system_error&) {
      middle = first + lots.size();  // no thread to be had: all on this one
    }
  }
  add_lot_rows(&table, first, middle, roughage_entry, decimal_separator);
  if (helper.joinable()) {
    helper.join();
    table.append_rows(std::move(second_half));
  }
  return table;
}

namespace {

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
    layout.heading[c] = table.wrap_header() ? wrapped(table.header()[c], layout.widths[c])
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
  std::string mine;
  for (std::size_t k = 0; k < layout.heading_lines; ++k) {
    append_heading_line(table, layout, k, &mine);
    mine += '\n';
  }
  write(mine);
  // Pieces of rows, formed in turn by this thread (the even ones) and a
  // helper (the odd ones), each into a buffer of its own that is used again,
  // and written in order: a long list never stands whole in memory.
  constexpr std::size_t kPieceRows = 1024;
  const std::size_t rows = table.rows();
  const std::size_t pieces = (rows + kPieceRows - 1) / kPieceRows;
  const auto form = [&](std::size_t piece, std::string* buffer) {
    buffer->clear();
    append_row_lines(table, layout, piece * kPieceRows, std::min(rows, (piece + 1) * kPieceRows), buffer);
  };
  std::mutex handing;
  std::condition_variable handed;
  std::string theirs;
  bool ready = false;      // theirs holds the next odd piece
  bool stopping = false;   // this thread stopped early (an exception): the helper stops too
  std::exception_ptr failure;
  std::thread helper;
  if (pieces > 1) {
    try {
      helper = std::thread([&] {
        try {
          for (std::size_t piece = 1; piece < pieces; piece += 2) {
            std::unique_lock<std::mutex> lock(handing);
            handed.wait(lock, [&] { return !ready || stopping; });
            if (stopping) return;
            lock.unlock();
            form(piece, &theirs);
            lock.lock();
            ready = true;
            handed.notify_all();
          }
        } catch (...) {
          const std::lock_guard<std::mutex> lock(handing);
          failure = std::current_exception();
          ready = true;
          handed.notify_all();
        }
      });
    } catch (const std::system_error&) {
      // No thread to be had: every piece on this one.
      for (std::size_t piece = 0; piece < pieces; ++piece) {
        form(piece, &mine);
        write(mine);
      }
      return;
    }
  }
  const auto stop_helper = [&] {
    if (!helper.joinable()) return;
    {
      const std::lock_guard<std::mutex> lock(handing);
      stopping = true;
    }
    handed.notify_all();
    helper.join();
  };
  try {
    for (std::size_t piece = 0; piece < pieces; piece += 2) {
      form(piece, &mine);
      write(mine);
      if (piece + 1 >= pieces) break;
      std::unique_lock<std::mutex> lock(handing);
      handed.wait(lock, [&] { return ready; });
      if (failure) std::rethrow_exception(failure);
      lock.unlock();
      write(theirs);
      lock.lock();
      ready = false;
      handed.notify_all();
    }
  } catch (...) {
    stop_helper();
    throw;
  }
  stop_helper();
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
