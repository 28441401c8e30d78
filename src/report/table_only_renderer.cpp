/*
 * Picks the one table a run asked for and writes it alone, as text or as CSV. table_asked_for
 * chooses the lot list, a breakdown, or a two-column table of the report's figures. The two
 * writers hand the result to a callback in pieces.
 */
#include "report/table_only_renderer.h"

#include <string>
#include <vector>

#include "records/number_text.h"
#include "report/breakdown_table.h"
#include "report/csv_renderer.h"
#include "report/lot_table.h"
#include "report/report_layout.h"
#include "report/table_text.h"

namespace closeout {
namespace {

// The rows the report's CSV gives its figures, as a table.
AnalysisTable figures_table(const CompileResult& result, char decimal_separator) {
  AnalysisTable table({"Figure", "Value"}, 1);
  const auto add_row = [&](std::string_view label, const std::string& value) {
    table.add_cell(label);
    table.add_cell(value);
  };
  add_row("Lots Included:", std::to_string(result.totals.lots_included));
  add_row("Head In:", std::to_string(result.totals.head_in));
  // Head sold goes through single_text, unlike the two counts above, so it uses the decimal
  // separator.
  add_row("Head Sold:", single_text(result.totals.head_sold, decimal_separator));
  for (const Figure& figure : figures_in_report_order(result.figures)) {
    add_row(figure.label(), figure_text(figure, decimal_separator));
  }
  return table;
}

}  // namespace

AnalysisTable table_asked_for(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                              const LotListChoice& choice, char decimal_separator) {
  if (lots) return lot_table(result.analysis.lots, decimal_separator, choice);
  if (by) {
    // A key the analysis has no breakdown for falls back to the figures table rather than failing.
    if (const Breakdown* breakdown = result.analysis.breakdown(*by)) {
      return breakdown_table(*breakdown, decimal_separator);
    }
  }
  return figures_table(result, decimal_separator);
}

void write_table_only_text(AnalysisTable table, const std::function<void(std::string_view)>& write) {
  // The table comes by value, so turning off header wrapping leaves the caller's copy alone.
  table.set_wrap_header(false);
  write_table_text_pieces(table, write);
}

void write_table_only_csv(const AnalysisTable& table, const std::function<void(std::string_view)>& write) {
  write(csv_row(table.header()));
  std::vector<std::string> row(table.columns());
  std::string rows;
  for (std::size_t r = 0; r < table.rows(); ++r) {
    // row is reused from row to row and refilled by column index, keeping its allocation.
    table.for_each_cell(r, [&](std::size_t c, std::string_view cell) { row[c].assign(cell); });
    rows += csv_row(row);
    // Rows gather until 64 KiB (1 << 16 bytes) or the last row, then go out in one write; an empty
    // table writes only the header.
    if (rows.size() >= (std::size_t{1} << 16) || r + 1 == table.rows()) {
      write(rows);
      rows.clear();
    }
  }
}

}  // namespace closeout
