/*
 * Turns a PenProjection into what the report prints: lines on the pen and its look-alikes, a table
 * of projected figures with their percentiles, and a profit grid by sale price and cost-of-gain
 * change. Every number goes through fixed_text with the caller's decimal separator, and NaN prints
 * as "n/a". Labels and decimal counts come from arrays indexed by index_of(id), so both must
 * follow ProjectedId's order.
 */
#include "report/projection_table.h"

#include <array>
#include <cmath>

#include "records/number_text.h"

namespace closeout {
namespace {

// A value typed by the user, without the zeros a fixed pattern would add.
std::string plain_text(double value, char decimal_separator) {
  std::string text = fixed_text(value, 2, decimal_separator);
  // A text without the separator is returned whole, so the zeros of a whole number such as 100 are
  // never stripped.
  if (text.find(decimal_separator) == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  // For example, 1200.50 loses one zero and becomes 1200.5. 10.00 loses both zeros and then the
  // bare separator, giving 10.
  if (text.back() == decimal_separator) text.pop_back();
  return text;
}

std::string value_text(double value, int decimals, char decimal_separator) {
  // Only NaN marks a missing value; any other double, the grid's profits included, is formatted
  // with the given decimals.
  return std::isnan(value) ? "n/a" : fixed_text(value, decimals, decimal_separator);
}

std::string lots_text(std::int64_t lots) { return std::to_string(lots) + (lots == 1 ? " lot" : " lots"); }

// "3 without days fed, 1 without cost of gain"
std::string reasons_text(const PenProjection& p) {
  constexpr std::array<std::string_view, 4> kWithout{"ADG", "days fed", "death %", "cost of gain"};
  std::string text;
  for (std::size_t i = 0; i < kWithout.size(); ++i) {
    // kWithout[i] names the reason counted in missing[i]. Zero counts are skipped, so the text is
    // empty when no lot lacks anything.
    if (p.missing[i] == 0) continue;
    text += (text.empty() ? "" : ", ") + std::to_string(p.missing[i]) + " without " + std::string(kWithout[i]);
  }
  return text;
}

}  // namespace

std::string_view projected_label(ProjectedId id) {
  constexpr std::array<std::string_view, kProjectedCount> kLabels{
      "Breakeven $/CWT", "Profit $/Hd.", "Out Wt./ Head (lbs)", "Days Fed", "Most to Pay $/CWT"};
  return kLabels[index_of(id)];
}

int projected_decimals(ProjectedId id) {
  constexpr std::array<int, kProjectedCount> kDecimals{2, 2, 0, 1, 2};
  return kDecimals[index_of(id)];
}

std::string signed_percent_text(double value, char decimal_separator) {
  // Zero counts as positive: 0 gives "+0%", 10 gives "+10%" and -2.5 gives "-2.5%".
  return (value >= 0 ? "+" : "") + plain_text(value, decimal_separator) + "%";
}

std::vector<std::string> projection_lines(const PenProjection& p, char decimal_separator) {
  const PenPlan& plan = p.plan;
  std::vector<std::string> lines;
  lines.push_back("Projection of a pen: " + std::to_string(plan.head) + " head at " +
                  plain_text(plan.pay_weight, decimal_separator) + " lb, bought at " +
                  fixed_text(plan.purchase_price, 2, decimal_separator) + " $/CWT, sold at " +
                  fixed_text(plan.sale_price, 2, decimal_separator) + " $/CWT");
  lines.push_back("Target profit " + fixed_text(plan.target_profit, 2, decimal_separator) +
                  " $/Hd., cost of gain " + signed_percent_text(plan.cost_of_gain_change, decimal_separator) +
                  " on the look-alikes' own");
  std::string used = "Look-alike lots: " + std::to_string(p.look_alikes);
  if (p.left_out > 0) used += "; " + lots_text(p.left_out) + " left out (" + reasons_text(p) + ")";
  lines.push_back(used);
  // With no look-alikes the share is printed as n/a and share_profitable() is not called.
  // Otherwise the share is scaled by 100 and shown with one decimal, so 0.35 prints as 35.0%.
  lines.push_back(p.look_alikes == 0
                      ? "Projected profit above 0: n/a"
                      : "Projected profit above 0: " +
                            fixed_text(p.share_profitable() * 100, 1, decimal_separator) + "% of the look-alikes (" +
                            std::to_string(p.profitable) + " of " + std::to_string(p.look_alikes) + ")");
  if (p.too_few()) {
    lines.push_back("Too few look-alikes: the projection rests on " + lots_text(p.look_alikes) + " (" +
                    std::to_string(kFewLookAlikes) + " or more wanted).");
  }
  return lines;
}

AnalysisTable projection_table(const PenProjection& p, char decimal_separator) {
  AnalysisTable table({"Projected", "All", "10th", "25th", "Median", "75th", "90th", "Lots"}, 1);
  for (const ProjectedFigure& f : p.figures) {
    const int decimals = projected_decimals(f.id);
    table.add_cell(projected_label(f.id));
    table.add_cell(value_text(f.pooled, decimals, decimal_separator), true);
    for (double v : {f.p10, f.p25, f.p50, f.p75, f.p90}) {
      // When no look-alike had the figure (n is 0), its percentiles print as n/a whatever they
      // hold. The pooled All value is printed as it stands.
      table.add_cell(value_text(f.n > 0 ? v : NAN, decimals, decimal_separator), true);
    }
    table.add_cell(std::to_string(f.n), true);
  }
  return table;
}

std::string projection_grid_title() {
  return "Profit $/Hd. of All by sale price $/CWT (rows) and cost of gain change (columns)";
}

AnalysisTable projection_grid_table(const PenProjection& p, char decimal_separator) {
  std::vector<std::string> header{"Sale $/CWT"};
  for (std::size_t c = 0; c < kGridCostOfGainSteps.size(); ++c) {
    // Each cost-of-gain step gets one heading, such as "COG +10%" for a change of 10.
    header.push_back("COG " + signed_percent_text(p.grid_cost_of_gain_change(c), decimal_separator));
  }
  AnalysisTable table(std::move(header), 0);
  for (std::size_t r = 0; r < kGridSaleSteps.size(); ++r) {
    table.add_cell(fixed_text(p.grid_sale_price(r), 2, decimal_separator), true);
    // Row r holds its sale price and then the profits in p.grid[r]; a NaN profit prints as n/a.
    for (double profit : p.grid[r]) table.add_cell(value_text(profit, 2, decimal_separator), true);
  }
  return table;
}

}  // namespace closeout
