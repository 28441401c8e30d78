#pragma once
// The figures of a part of a run (a group of lots, one lot): the table's
// figures computed from the part's totals as the report's are. A part with
// fewer than one head in, or whose totals went out of range, shows "n/a"
// for every figure.

#include "compile/summary_figures.h"
#include "compile/tally.h"

namespace closeout {

// roughage_fraction: as the parsed criteria give it.
SummaryFigures group_figures(const Tally& tally, double roughage_fraction);

}  // namespace closeout
