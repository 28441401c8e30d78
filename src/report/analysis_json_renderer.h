#pragma once
// A run's JSON document (see json_renderer.h) with its breakdown and lot
// list as members after the others, whatever the outcome:
//   "breakdown": {"by": KEY, "groups": [{"key", "lots_included",
//                 "out_of_range", "totals", "figures"}, ..., {"key": "All", ...}]}
//   "lots": [{"directory", "record", "name", "start_date", "origin",
//             "facility", "facility_type", "gender", "in_weight",
//             "age_started", "breed_type", "head_in", "head_sold", "deads",
//             "days_fed", "out_of_range", "totals", "figures"}, ...]
// Figures as in the report's document, in table order: the report's, then
// the two cost figures; absent carcass percentages left out. A lot's
// figures are those the lot list choice shows. A run that read no
// directory has no groups and no lots.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "compile/compile_result.h"
#include "compile/group_key.h"
#include "report/lot_list_choice.h"

namespace closeout {

std::string render_analysis_json(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                                 const LotListChoice& choice = {});
// The same document handed to `write` in pieces, in order: the lot list of
// a large operation is many megabytes and never stands whole in memory.
void write_analysis_json_pieces(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                                const LotListChoice& choice, const std::function<void(std::string_view)>& write);

}  // namespace closeout
