#pragma once
// The figures of a part of a run (a group of lots, one lot): the report's
// figures computed from the part's totals by the report's own formulas,
// guards, kinds and patterns, and two cost figures that the report page
// does not show. A part with fewer than one head in, or whose totals went
// out of range, shows "n/a" for every figure.

#include <string>

#include "compile/summary_figures.h"
#include "compile/tally.h"

namespace closeout {

struct GroupFigures {
  SummaryFigures report;
  // "Cost of Gain $/CWT:": (lot cost total / gain) x 100, the cost of the
  // gain without the cattle.
  Figure cost_of_gain;
  // "Breakeven incl. Purchase $/CWT:": ((lot cost total + purchase cost) /
  // (purchase weight + gain)) x 100, the weight sum a 32-bit float as in
  // "Breakeven $/CWT:".
  Figure breakeven_with_purchase;
};

// roughage_entry is the Diet Roughage % box, as for the report.
GroupFigures group_figures(const Tally& tally, const std::string& roughage_entry);
// The same with the box read already (roughage_fraction()), for many parts.
GroupFigures group_figures_with_fraction(const Tally& tally, double roughage_fraction);

}  // namespace closeout
