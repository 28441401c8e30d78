#pragma once
// What a run found beyond the report, as its AnalysisRequest asked.

#include <optional>
#include <string>
#include <vector>

#include "compile/breakdown.h"
#include "compile/included_lot.h"
#include "compile/lot_checks.h"
#include "compile/pen_projection.h"

namespace closeout {

struct RunAnalysis {
  std::vector<Breakdown> breakdowns;  // one per key asked for, when the run read its directories
  bool lots_listed = false;
  std::vector<IncludedLot> lots;      // in adding order, when listed
  bool spread = false;                // the spread was asked for: the outputs show it
  bool spread_found = false;          // each group's spread is filled in, and all_spread
  FigureSpreads all_spread{};         // of every included lot
  bool checked = false;               // the list of the lots failing the checks was asked for
  bool flagged_left_out = false;      // those lots were left out of the run
  bool flags_found = false;           // checks, flag or exclude_flagged: `flagged` is every lot failing them
  std::string flagged_list_place = "--checks";  // as the request said
  CheckRanges check_ranges = default_check_ranges();
  // With flags_found: a line per lot and check failed, in adding order.
  std::vector<FlaggedLot> flagged;
  std::int64_t lots_left_out = 0;
  std::optional<PenProjection> projection{};  // when asked for: from the included lots and the pooled figures

  const Breakdown* breakdown(GroupKey key) const {
    for (const Breakdown& breakdown : breakdowns) {
      if (breakdown.by == key) return &breakdown;
    }
    return nullptr;
  }
};

}  // namespace closeout
