#include "report/lot_table.h"

#include <string>
#include <system_error>
#include <thread>

#include "report/table_cells.h"

namespace closeout {
namespace {

constexpr std::size_t kLotTextColumns = 11;  // directory ... breed type

std::vector<std::string> lot_header(const std::vector<FigureId>& figures) {
  std::vector<std::string> header{"Directory",   "Record",     "Lot",     "Start Date", "Origin",
                                  "Facility",    "Facility Type", "Gender", "In Weight",  "Age Started",
                                  "Breed Type",  "Head In",    "Head Sold", "Deads"};
  for (FigureId id : figures) header.emplace_back(figure_entry(id).label);
  return header;
}

// What add_lot_rows writes: the lots shown, in order, and their figures.
struct LotRows {
  const std::vector<IncludedLot>& lots;
  const std::vector<std::size_t>& shown;
  const std::vector<FigureId>& figures;
  char decimal_separator;
};

// The rows of the lots shown [begin, end).
void add_lot_rows(AnalysisTable* table, const LotRows& rows, std::size_t begin, std::size_t end) {
  table->reserve_rows(end - begin, 256);
  const char decimal_separator = rows.decimal_separator;
  const bool ascii_numbers = static_cast<unsigned char>(decimal_separator) < 0x80;
  for (std::size_t i = begin; i != end; ++i) {
    const IncludedLot* lot = &rows.lots[rows.shown[i]];
    const RunTotals& t = lot->tally.totals;
    table->add_cell(lot->directory);
    table->add_cell(std::to_string(lot->record), true);
    for (std::string_view text : {std::string_view(lot->name), std::string_view(lot->start_date),
                                  std::string_view(lot->origin), std::string_view(lot->facility)}) {
      table->add_cell(text);
    }
    for (std::string_view choice : {choice_shown(lot->facility_type), choice_shown(lot->gender),
                                    choice_shown(lot->in_weight), choice_shown(lot->age_started),
                                    choice_shown(lot->breed_type)}) {
      table->add_cell(choice, true);  // the choices' names are ASCII
    }
    table->add_cell(std::to_string(t.head_in), true);
    table->add_cell(single_text(t.head_sold, decimal_separator), ascii_numbers);
    table->add_cell(single_text(t.deads, decimal_separator), ascii_numbers);
    for (FigureId id : rows.figures) add_figure_cell(table, lot->figures[id], decimal_separator);
  }
}

}  // namespace

AnalysisTable lot_table(const std::vector<IncludedLot>& lots, char decimal_separator, const LotListChoice& choice) {
  const std::vector<std::size_t> shown = lots_shown(lots, choice);
  const std::vector<FigureId> figures = figures_shown(choice);
  const LotRows rows{lots, shown, figures, decimal_separator};
  const std::vector<std::string> header = lot_header(figures);
  AnalysisTable table(header, kLotTextColumns, true);
  // A lot list of a large operation is long: its second half is formed on
  // a thread of its own while this one forms the first.
  constexpr std::size_t kSplitFrom = 2048;
  const std::size_t count = shown.size();
  std::size_t middle = count >= kSplitFrom ? count / 2 : count;
  AnalysisTable second_half(header, kLotTextColumns, true);
  std::thread helper;
  if (middle != count) {
    try {
      helper = std::thread([&] { add_lot_rows(&second_half, rows, middle, count); });
    } catch (const std::system_error&) {
      middle = count;  // no thread to be had: all on this one
    }
  }
  add_lot_rows(&table, rows, 0, middle);
  if (helper.joinable()) {
    helper.join();
    table.append_rows(std::move(second_half));
  }
  return table;
}

}  // namespace closeout
