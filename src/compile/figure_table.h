#pragma once
// The table of figures: every figure the report, the breakdowns, the lot
// lists, the definitions page, the trends chart and the JSON output show,
// each defined once. Adding a figure is a FigureId, its entry in the table
// (figure_table.cpp) with its computation, and its test.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "compile/run_totals.h"

namespace closeout {

// In table order: the report's order (row by row, the left column's figure
// before the right's), then the figures the report page does not show.
enum class FigureId : std::uint8_t {
  purchase_per_head, purchase_per_cwt, death_percent, purchase_weight_per_head, realizer_percent,
  market_weight_per_head, percent_choice, percent_yg45, percent_dress, adg, feed_per_cwt_gain, feed_to_gain,
  total_per_cwt_gain, days_fed, breakeven_per_cwt, dry_matter_intake, corn_equivalent, vet_med_per_head,
  tons_used, total_cost_per_head, dollars_per_ton, income_per_head, pounds_per_pound_gain, return_per_head,
  return_on_investment, cost_of_gain, breakeven_with_purchase,
};
inline constexpr std::size_t kFigureCount = static_cast<std::size_t>(FigureId::breakeven_with_purchase) + 1;

constexpr std::size_t index_of(FigureId id) { return static_cast<std::size_t>(id); }

// A set of totals in the forms the formulas take: the divisors guarded
// (reference feed pounds and market head at least 1), currency in dollars.
struct FigureInputs {
  const RunTotals& totals;
  double roughage_fraction;
  double head_in, head_days, purchase_weight, gain, feed_dry_matter;
  double purchase_cost, lot_cost_total, total_cost, net_return, income;  // dollars
};
// totals: with its divisors guarded already.
FigureInputs figure_inputs(const RunTotals& totals, double roughage_fraction);

// Sums and differences of currency totals are exact before they turn into
// dollars; 128 bits hold any of them.
__extension__ typedef __int128 WideCurrency;

// The head a figure needs to be shown at all (the carcass percentages are
// left out where no sale recorded grades or dressing).
enum class FigureNeeds : std::uint8_t { nothing, quality_graded_head, yield_graded_head, dress_head };

struct FigureDefinitionEntry {
  FigureId id;
  std::string_view key;    // stable snake_case identifier: the JSON "id"
  std::string_view label;  // as the report and the tables print it
  int decimals;            // the pattern: 2 "0.00", 1 "0.0", 0 "0"
  std::string_view unit;   // short, for a chart's value axis
  bool on_report;          // the report page (and its text, CSV and JSON figures) shows it
  FigureNeeds needs;
  std::string_view words;  // the definitions page: unit first, in a feedlot manager's words
  double (*value)(const FigureInputs& in);  // not finite: not available
};

// Every figure, in table order.
const std::array<FigureDefinitionEntry, kFigureCount>& figure_table();
inline const FigureDefinitionEntry& figure_entry(FigureId id) { return figure_table()[index_of(id)]; }

}  // namespace closeout
