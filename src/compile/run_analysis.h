#pragma once
// What a run found beyond the report, as its AnalysisRequest asked.

#include <vector>

#include "compile/breakdown.h"
#include "compile/included_lot.h"

namespace closeout {

struct RunAnalysis {
  std::vector<Breakdown> breakdowns;  // one per key asked for, when the run read its directories
  bool lots_listed = false;
  std::vector<IncludedLot> lots;      // in adding order, when listed

  const Breakdown* breakdown(GroupKey key) const {
    for (const Breakdown& breakdown : breakdowns) {
      if (breakdown.by == key) return &breakdown;
    }
    return nullptr;
  }
};

}  // namespace closeout
