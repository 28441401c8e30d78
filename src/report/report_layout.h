#pragma once
// The lines of the "Lot History Summary Report": the operator heading, the
// criteria block, the two columns of figures and, when a directory was not
// read, a line for each such directory.

#include <vector>

#include "compile/compile_result.h"
#include "compile/criteria.h"
#include "compile/summary_figures.h"
#include "report/report_model.h"

namespace closeout {

// The report of a run whose outcome is a report; `criteria` are the ones
// the run was given.
Report lay_out_report(const CompileResult& result, const Criteria& criteria);

// Every figure present, in the order the report prints them: row by row,
// the left column's figure before the right's.
std::vector<Figure> figures_in_report_order(const SummaryFigures& figures);

// The "Not read" lines for the directories that were not read, after an
// empty line (none when every directory was read).
std::vector<ReportLine> not_read_lines(const std::vector<DirectoryVisit>& directories);

}  // namespace closeout
