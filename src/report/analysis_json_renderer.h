#pragma once
// A run's JSON document (see json_renderer.h) with its breakdown and lot
// list as members after the others, whatever the outcome:
//   "breakdown": {"by": KEY, "groups": [{"key", "lots_included",
//                 "out_of_range", "totals", "figures"}, ..., {"key": "All", ...}]}
//   "lots": [{"directory", "record", "name", "start_date", "origin",
//             "facility", "facility_type", "gender", "in_weight", "head_in",
//             "head_sold", "deads", "days_fed", "out_of_range", "figures"}, ...]
// Figures as in the report's document, in table order: the report's, then
// the two cost figures; absent carcass percentages left out. A run that read
// no directory has no groups and no lots.

#include <optional>
#include <string>

#include "compile/compile_result.h"
#include "compile/group_key.h"

namespace closeout {

std::string render_analysis_json(const CompileResult& result, std::optional<GroupKey> by, bool lots);

}  // namespace closeout
