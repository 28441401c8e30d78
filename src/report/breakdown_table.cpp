/*
 * Lays out a breakdown as a table: a text column of row labels, then a column per group, each
 * followed by its pooled-years column where the breakdown has one. Columns point into the
 * breakdown, so it must outlive the building of the table.
 */
#include "report/breakdown_table.h"

#include <algorithm>
#include <string>

#include "report/table_cells.h"

namespace closeout {
namespace {

// A column of the table: a group, or the years pooled before one.
struct Column {
  const Tally* tally;
  const SummaryFigures* figures;
};

}  // namespace

AnalysisTable breakdown_table(const Breakdown& breakdown, char decimal_separator) {
  std::vector<std::string> header{std::string(group_key_caption(breakdown.by))};
  std::vector<Column> columns;
  for (std::size_t g = 0; g < breakdown.groups.size(); ++g) {
    const BreakdownGroup& group = breakdown.groups[g];
    header.push_back(group_heading(breakdown.by, group.key));
    columns.push_back(Column{&group.tally, &group.figures});
    // Rolling entries pair with groups by position; groups past rolling.size() get no "5-yr avg"
    // column.
    if (g < breakdown.rolling.size()) {
      header.push_back(std::string(kRollingHeading));
      columns.push_back(Column{&breakdown.rolling[g].tally, &breakdown.rolling[g].figures});
    }
  }
  AnalysisTable table(std::move(header), 1);
  auto add_row = [&](std::string_view label, auto cell_of) {
    table.add_cell(label);
    for (const Column& column : columns) cell_of(column);
  };
  add_row("Lots Included:", [&](const Column& c) { table.add_cell(std::to_string(c.tally->totals.lots_included)); });
  add_row("Head In:", [&](const Column& c) { table.add_cell(std::to_string(c.tally->totals.head_in)); });
  add_row("Head Sold:",
          [&](const Column& c) { table.add_cell(single_text(c.tally->totals.head_sold, decimal_separator)); });
  for (const FigureDefinitionEntry& entry : figure_table()) {
    // A figure row is shown when any group has the figure present. The pooled-years columns are
    // not consulted, and they show the figure even where theirs is absent.
    const bool anywhere = std::any_of(breakdown.groups.begin(), breakdown.groups.end(),
                                      [&](const BreakdownGroup& g) { return g.figures[entry.id].present; });
    if (!anywhere) continue;
    add_row(entry.label,
            [&](const Column& c) { add_figure_cell(&table, (*c.figures)[entry.id], decimal_separator); });
  }
  return table;
}

std::string rolling_note(const Breakdown& breakdown) {
  std::string fewer;
  for (std::size_t g = 0; g < breakdown.rolling.size(); ++g) {
    const int years = breakdown.rolling[g].years;
    // Years with the full count are not listed. Only those with fewer are, such as one with 2
    // years before it, or one with none.
    if (years >= kRollingYears) continue;
    fewer += (fewer.empty() ? "" : ", ") + breakdown.groups[g].key + ": " +
             (years == 0 ? std::string("none") : std::to_string(years));
  }
  std::string note = "5-yr avg: the lots started in the five years before the year, their totals pooled";
  // With no short years, the note ends after "pooled".
  return fewer.empty() ? note : note + "; fewer years at the start (" + fewer + ")";
}

}  // namespace closeout
