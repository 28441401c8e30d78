#pragma once
// What a compile run is asked for beyond the report: breakdowns of the
// included lots by group keys, and the list of the lots. A run asked for
// nothing more does no more work than the report needs.

#include <optional>
#include <string>
#include <vector>

#include "compile/group_key.h"
#include "compile/lot_checks.h"
#include "compile/pen_projection.h"

namespace closeout {

struct AnalysisRequest {
  std::vector<GroupKey> breakdowns;  // one breakdown per key, in this order
  bool lots = false;                 // the lot list
  bool spread = false;               // the spread of the lots' figures in each group and in All
  // The spread found for the caller's own views: the outputs show it only
  // where `spread` asks.
  bool find_spread = false;
  bool rolling_years = false;        // by year: the five years before each year, pooled
  bool find_rolling_years = false;   // the same for the caller's own views; the outputs show it only as above
  bool checks = false;               // the lots failing the checks, listed
  bool exclude_flagged = false;      // the lots failing the checks left out of the run, report and all
  // The lots failing the checks found, for a list of the caller's own: the
  // outputs list them only where `checks` asks.
  bool flag = false;
  // Where the user finds that list, as "Left out: ... (see WHERE)" says.
  std::string flagged_list_place = "--checks";
  CheckRanges check_ranges = default_check_ranges();
  std::optional<PenPlan> projection{};  // the pen projected from the included lots

  // rolling_years asks for nothing without a breakdown by year.
  bool empty() const {
    return breakdowns.empty() && !lots && !spread && !find_spread && !checks && !flag && !exclude_flagged &&
           !projection;
  }

  // Every breakdown and the lot list: what the desktop program's views may
  // show of the run its report shows.
  static AnalysisRequest everything() {
    AnalysisRequest request;
    request.breakdowns.assign(kGroupKeys.begin(), kGroupKeys.end());
    request.lots = true;
    return request;
  }
};

}  // namespace closeout
