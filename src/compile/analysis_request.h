#pragma once
// What a compile run is asked for beyond the report: breakdowns of the
// included lots by group keys, and the list of the lots. A run asked for
// nothing more does no more work than the report needs.

#include <vector>

#include "compile/group_key.h"

namespace closeout {

struct AnalysisRequest {
  std::vector<GroupKey> breakdowns;  // one breakdown per key, in this order
  bool lots = false;                 // the lot list

  bool empty() const { return breakdowns.empty() && !lots; }

  // Every breakdown and the lot list: what the desktop program's views may
  // show of the run its report shows.
  static AnalysisRequest everything() {
    return AnalysisRequest{std::vector<GroupKey>(kGroupKeys.begin(), kGroupKeys.end()), true};
  }
};

}  // namespace closeout
