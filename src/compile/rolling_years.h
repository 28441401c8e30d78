#pragma once
// This year against the last five: for each year of a breakdown by year,
// the totals of the lots started in the five years before it, pooled (the
// years' totals added up, each kind as the run adds it), and the figures of
// those totals: not an average of the years' figures. The first years have
// fewer years before them; the very first has none.

#include <vector>

#include "compile/breakdown.h"
#include "compile/run_totals.h"
#include "compile/tally.h"

namespace closeout {

inline constexpr int kRollingYears = 5;

// a + b, each total of its own kind (float totals rounded to float, whole
// numbers and currency exact); false on an arithmetic fault.
bool add_totals(const RunTotals& b, RunTotals* a);

// groups: the year groups of a breakdown by year, in year order, All left
// out. One RollingYears per group.
std::vector<RollingYears> five_years_before(const std::vector<BreakdownGroup>& groups, double roughage_fraction);

}  // namespace closeout
