#pragma once
// A breakdown as a table: whole numbers as digits, 32-bit totals as the
// report prints them, each figure by its pattern.

#include <string>
#include <string_view>

#include "compile/breakdown.h"
#include "compile/rolling_years.h"
#include "report/analysis_table.h"

namespace closeout {

// A row per figure: "Lots Included:", "Head In:", "Head Sold:", then the
// figures in table order (a carcass percentage only when some group has
// it); a column per group, "All" last. The header is the key's caption and
// the groups.
// With the five years before each year (breakdown.rolling), a column
// "5-yr avg" after each year's.
AnalysisTable breakdown_table(const Breakdown& breakdown, char decimal_separator = '.');

inline constexpr std::string_view kRollingHeading = "5-yr avg";
// What the "5-yr avg" columns are, and the years that have fewer before them.
std::string rolling_note(const Breakdown& breakdown);

}  // namespace closeout
