#pragma once
// The one table a run was asked for, alone, for a script to load: the
// breakdown (--by), the lot list (--lots) or, when neither, the report's
// figures as a table of two columns ("Figure", "Value": lots included, head
// in, head sold, then every figure the run has in table order). One header
// row, every row as many fields as the header; the heading, the notes and
// the directories not read are left to the caller. For a run whose outcome
// is a report.

#include <functional>
#include <optional>
#include <string_view>

#include "compile/compile_result.h"
#include "compile/group_key.h"
#include "report/analysis_table.h"
#include "report/lot_list_choice.h"

namespace closeout {

// The table; lots: the lot list rather than a breakdown.
AnalysisTable table_asked_for(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                              const LotListChoice& choice, char decimal_separator = '.');

// The table as text (the headings on one line each, not wrapped into
// several) or as CSV rows, handed to `write` in pieces, in order.
void write_table_only_text(AnalysisTable table, const std::function<void(std::string_view)>& write);
void write_table_only_csv(const AnalysisTable& table, const std::function<void(std::string_view)>& write);

}  // namespace closeout
