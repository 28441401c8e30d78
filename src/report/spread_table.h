#pragma once
// The spread of the lots' figures as tables, one per figure: a row per
// group (or All alone), columns lots, low, P25, median, P75, high, SD, each
// value by the figure's own pattern, "n/a" where there is none.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compile/run_analysis.h"
#include "report/analysis_table.h"

namespace closeout {

struct SpreadGroup {
  std::string key;  // as the breakdown holds it: "2019", "400", "All"
  const FigureSpreads* spreads;
};

// The groups of the breakdown by `by` with All last, or All alone; for a
// run whose analysis holds the spread.
std::vector<SpreadGroup> spread_groups(const RunAnalysis& analysis, std::optional<GroupKey> by);

// "Spread of the lots: ADG (lbs/day)", figure: an index into kSpreadFigures.
std::string spread_title(std::size_t figure);

// by: the key of the groups, none for All alone.
AnalysisTable spread_table(const std::vector<SpreadGroup>& groups, std::optional<GroupKey> by, std::size_t figure,
                           char decimal_separator = '.');

// Every figure's table in one, for CSV: a first column "Figure" (its label)
// and a row per figure and group.
AnalysisTable spread_long_table(const std::vector<SpreadGroup>& groups, std::optional<GroupKey> by,
                                char decimal_separator = '.');

}  // namespace closeout
