#pragma once
// What a compile run returns: how it ended, the totals and figures of the
// lots that fit, what became of each directory, and the operator record for
// the report's heading.

#include <string>
#include <vector>

#include "compile/directory_visit.h"
#include "compile/run_outcome.h"
#include "compile/run_totals.h"
#include "compile/summary_figures.h"
#include "records/operator_record.h"

namespace closeout {

struct CompileResult {
  RunOutcome outcome = RunOutcome::no_lots;
  std::string message;                     // for every outcome but report
  std::vector<std::string> year_warnings;  // shown in order; the run went on
  bool facility_box_emptied = false;       // the window empties Combo1(0)
  std::string facility_text;               // the facility text as the run left it
  std::vector<DirectoryVisit> directories; // in visiting order, blank boxes left out
  std::vector<std::string> notices;        // problems that did not stop the report (an unreadable operator file)
  RunTotals totals;                        // as summed, before the figures' divisor guards
  SummaryFigures figures;                  // outcome == report or no_lots
  OperatorRecord operator_record;          // fields at full width (Windows-1252); blank when unreadable
};

}  // namespace closeout
