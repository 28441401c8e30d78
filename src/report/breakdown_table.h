#pragma once
// A breakdown as a table: whole numbers as digits, 32-bit totals as the
// report prints them, each figure by its pattern.

#include "compile/breakdown.h"
#include "report/analysis_table.h"

namespace closeout {

// A row per figure: "Lots Included:", "Head In:", "Head Sold:", then the
// figures in table order (a carcass percentage only when some group has
// it); a column per group, "All" last. The header is the key's caption and
// the groups.
AnalysisTable breakdown_table(const Breakdown& breakdown, char decimal_separator = '.');

}  // namespace closeout
