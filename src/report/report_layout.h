#pragma once
// The lines of the "Lot History Summary Report": the operator heading, the
// criteria block, the two columns of figures and, when a directory was not
// read, a line for each such directory.

#include <string>
#include <utility>
#include <vector>

#include "compile/compile_result.h"
#include "compile/criteria.h"
#include "compile/summary_figures.h"
#include "report/report_model.h"

namespace closeout {

// The report of a run whose outcome is a report.
Report lay_out_report(const CompileResult& result);

// The operator's name, address and phone as the heading shows them (UTF-8,
// trimmed).
struct OperatorHeading {
  std::string name;
  std::vector<std::string> address;  // three lines
  std::string phone;                 // "(620) 555 - 1234"
};
OperatorHeading operator_heading(const OperatorRecord& record);

// The criteria as the report shows them: label and text, in the order of
// the criteria block (the reference feed last).
std::vector<std::pair<std::string, std::string>> criteria_shown(const Criteria& criteria);

// Every figure present, in the order the report prints them: row by row,
// the left column's figure before the right's.
std::vector<Figure> figures_in_report_order(const SummaryFigures& figures);

// Every figure the report page has a place for, absent or not, in report
// order: the table's figures that are on the report.
std::vector<FigureId> report_figure_places();

// The report's lines down to the rule under the criteria block: the
// operator heading and the criteria, which head every report.
std::vector<ReportLine> heading_lines(const CompileResult& result);

// The block after the figures: an empty line, then the reference feed's
// notice and a "Not read" line for each directory that was not read (no
// block when there is nothing to tell).
std::vector<ReportLine> closing_lines(const CompileResult& result);

}  // namespace closeout
