/*
 * Builds the CSV form of an analysis report as one string. Heading rows come first, then the
 * breakdown, spread and lot tables when asked for, then the closing, checks and projection rows.
 * Each table goes through add_table, which writes the header row and then every row of cells
 * through csv_row.
 */
#include "report/analysis_csv_renderer.h"

#include "report/breakdown_table.h"
#include "report/checks_table.h"
#include "report/csv_renderer.h"
#include "report/lot_table.h"
#include "report/projection_table.h"
#include "report/spread_table.h"

namespace closeout {
namespace {

void add_table(std::string* out, const AnalysisTable& table) {
  *out += csv_row(table.header());
  // One row vector is reused for every row; each cell is overwritten, so no value carries over
  // from the row before.
  std::vector<std::string> row(table.columns());
  for (std::size_t r = 0; r < table.rows(); ++r) {
    for (std::size_t c = 0; c < table.columns(); ++c) row[c] = table.cell(r, c);
    *out += csv_row(row);
  }
}

}  // namespace

std::string render_analysis_csv(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                                const LotListChoice& choice) {
  std::string out = csv_heading_rows(result);
  if (by) {
    out += csv_row({"Breakdown by:", std::string(group_key_name(*by))});
    // When the analysis holds no breakdown for this key, only the "Breakdown by:" row is written,
    // with no table.
    if (const Breakdown* breakdown = result.analysis.breakdown(*by)) {
      add_table(&out, breakdown_table(*breakdown));
      if (const std::string_view note = group_key_note(*by); !note.empty()) out += csv_row({"Note:", std::string(note)});
      if (breakdown->rolling_listed) out += csv_row({"Note:", rolling_note(*breakdown)});
    }
  }
  if (result.analysis.spread) {
    out += csv_row({"Spread of the lots:", std::to_string(kSpreadFigures.size()) + " figures"});
    add_table(&out, spread_long_table(spread_groups(result.analysis, by), by));
  }
  if (lots) {
    const AnalysisTable table = lot_table(result.analysis.lots, '.', choice);
    const std::size_t total = result.analysis.lots.size();
    // Reads "40" when every lot is listed, and "12 of 40" when choice keeps 12 of 40 lots.
    out += csv_row({"Lots:", table.rows() == total ? std::to_string(total)
                                                    : std::to_string(table.rows()) + " of " + std::to_string(total)});
    add_table(&out, table);
  }
  return out + csv_closing_rows(result) + csv_checks_rows(result) + csv_projection_rows(result);
}

std::string csv_checks_rows(const CompileResult& result) {
  // The checks section is empty unless the analysis was checked.
  return result.analysis.checked ? csv_flagged_rows(result) : "";
}

std::string csv_flagged_rows(const CompileResult& result) {
  std::string out = csv_row({"Checks:", checks_title(result.analysis)});
  add_table(&out, checks_table(result.analysis.flagged));
  return out;
}

std::string csv_projection_rows(const CompileResult& result) {
  const std::optional<PenProjection>& projection = result.analysis.projection;
  // Projection rows appear only when the outcome is a report; any other outcome leaves them out
  // even when a projection exists.
  if (!projection || result.outcome != RunOutcome::report) return "";
  std::string out;
  for (const std::string& line : projection_lines(*projection)) out += csv_row({"Projection:", line});
  add_table(&out, projection_table(*projection));
  out += csv_row({"Projection:", projection_grid_title()});
  add_table(&out, projection_grid_table(*projection));
  return out;
}

}  // namespace closeout
