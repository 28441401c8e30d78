#include "report/breakdown_table.h"

#include <algorithm>
#include <string>

#include "report/table_cells.h"

namespace closeout {

AnalysisTable breakdown_table(const Breakdown& breakdown, char decimal_separator) {
  std::vector<std::string> header{std::string(group_key_caption(breakdown.by))};
  for (const BreakdownGroup& group : breakdown.groups) header.push_back(group_heading(breakdown.by, group.key));
  AnalysisTable table(std::move(header), 1);
  auto add_row = [&](std::string_view label, auto cell_of) {
    table.add_cell(label);
    for (const BreakdownGroup& group : breakdown.groups) cell_of(group);
  };
  add_row("Lots Included:",
          [&](const BreakdownGroup& g) { table.add_cell(std::to_string(g.tally.totals.lots_included)); });
  add_row("Head In:", [&](const BreakdownGroup& g) { table.add_cell(std::to_string(g.tally.totals.head_in)); });
  add_row("Head Sold:",
          [&](const BreakdownGroup& g) { table.add_cell(single_text(g.tally.totals.head_sold, decimal_separator)); });
  for (const FigureDefinitionEntry& entry : figure_table()) {
    const bool anywhere = std::any_of(breakdown.groups.begin(), breakdown.groups.end(),
                                      [&](const BreakdownGroup& g) { return g.figures[entry.id].present; });
    if (!anywhere) continue;
    add_row(entry.label,
            [&](const BreakdownGroup& g) { add_figure_cell(&table, g.figures[entry.id], decimal_separator); });
  }
  return table;
}

}  // namespace closeout
