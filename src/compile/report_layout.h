#pragma once
// The lines of the "Lot History Summary Report": the operator heading, the
// criteria block, the two columns of figures and, when a directory was not
// read, a line for each such directory.

#include <vector>

#include "compile/compile_run.h"
#include "compile/criteria.h"
#include "compile/run_totals.h"
#include "compile/summary_figures.h"
#include "records/operator_record.h"

namespace closeout {

struct ReportInput {
  const Criteria* criteria = nullptr;
  std::string facility_text;           // Combo1(0) as the run left it
  const OperatorRecord* operator_record = nullptr;  // fields at full width (Windows-1252)
  const RunTotals* totals = nullptr;
  const SummaryFigures* figures = nullptr;
  const std::vector<DirectoryVisit>* directories = nullptr;
};

Report lay_out_report(const ReportInput& input);

// "Not read: C:\PEN4 (not found)" for a directory that was not read.
std::string not_read_text(const DirectoryVisit& visit);

// The "Not read" lines for the directories that were not read, after an
// empty line (none when every directory was read).
std::vector<ReportLine> not_read_lines(const std::vector<DirectoryVisit>& directories);

}  // namespace closeout
