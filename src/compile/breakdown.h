#pragma once
// The included lots of a run in groups by one key, each group with the
// totals of its own lots, and last the group of all lots, whose totals are
// the run totals.

#include <string>
#include <vector>

#include "compile/group_key.h"
#include "compile/spread.h"
#include "compile/summary_figures.h"
#include "compile/tally.h"

namespace closeout {

struct BreakdownGroup {
  std::string key;  // as shown (UTF-8): "2019", "Steers", "(none)", "All"
  Tally tally;
  SummaryFigures figures;  // of its tally, once the run is done
  FigureSpreads spread{};  // of its lots' figures, when asked for
};

// The lots of the years before a year, pooled (see rolling_years.h).
struct RollingYears {
  int years = 0;  // of those before, with lots or not; 0: none (the first year)
  Tally tally;
  SummaryFigures figures;
};

struct Breakdown {
  GroupKey by = GroupKey::year;
  // In the key's order, "(none)" after the others, then "All".
  std::vector<BreakdownGroup> groups;
  // By year, when asked for: one per group but All, in the same order.
  std::vector<RollingYears> rolling;
};

}  // namespace closeout
