#pragma once
// A breakdown and the lot list as CSV: the heading rows of the report's CSV
// ("label,value", the operator and the criteria), then for a breakdown a row
// "Breakdown by:" and the table (a header row of the key and the group
// names, then one row per figure), for the lot list a row "Lots:" and the
// table (a header row of column names, then one row per lot shown), then the
// reference feed's notice and a row for each directory not read. The spread
// of the lots' figures, when the run holds it, is one table after the
// breakdown: a row per figure and group. For a run whose outcome is a report.

#include <optional>
#include <string>

#include "compile/compile_result.h"
#include "compile/group_key.h"
#include "report/lot_list_choice.h"

namespace closeout {

std::string render_analysis_csv(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                                const LotListChoice& choice = {});

// The lots failing the checks, when the run was asked for them: a row
// "Checks:" and the table; empty otherwise. What follows the report.
std::string csv_checks_rows(const CompileResult& result);
// The same rows whether asked or not: the desktop program's own list.
std::string csv_flagged_rows(const CompileResult& result);
// The planned pen's projection, when asked for and the run came to a
// report: its lines as "Projection:" rows, the table, the grid; empty otherwise.
std::string csv_projection_rows(const CompileResult& result);

}  // namespace closeout
