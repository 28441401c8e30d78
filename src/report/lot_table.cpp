#include "report/lot_table.h"

#include <string>
#include <system_error>
#include <thread>

#include "report/table_cells.h"

namespace closeout {
namespace {

constexpr std::size_t kLotTextColumns = 9;  // directory ... in-weight

std::vector<std::string> lot_header() {
  std::vector<std::string> header{"Directory", "Record",    "Lot",   "Start Date", "Origin",
                                  "Facility",  "Facility Type", "Gender", "In Weight", "Head In",
                                  "Head Sold", "Deads"};
  for (const FigureDefinitionEntry& entry : figure_table()) header.emplace_back(entry.label);
  return header;
}

// The rows of lots [begin, end).
void add_lot_rows(AnalysisTable* table, const IncludedLot* begin, const IncludedLot* end, char decimal_separator) {
  table->reserve_rows(static_cast<std::size_t>(end - begin), 256);
  const bool ascii_numbers = static_cast<unsigned char>(decimal_separator) < 0x80;
  for (const IncludedLot* lot = begin; lot != end; ++lot) {
    const RunTotals& t = lot->tally.totals;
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
    for (const Figure& figure : lot->figures.all()) add_figure_cell(table, figure, decimal_separator);
  }
}

}  // namespace

AnalysisTable lot_table(const std::vector<IncludedLot>& lots, char decimal_separator) {
  const std::vector<std::string> header = lot_header();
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
      helper = std::thread([&] { add_lot_rows(&second_half, middle, first + lots.size(), decimal_separator); });
    } catch (const std::system_error&) {
      middle = first + lots.size();  // no thread to be had: all on this one
    }
  }
  add_lot_rows(&table, first, middle, decimal_separator);
  if (helper.joinable()) {
    helper.join();
    table.append_rows(std::move(second_half));
  }
  return table;
}

}  // namespace closeout
