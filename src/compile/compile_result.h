#pragma once
// What a compile run returns: how it ended, the totals and figures of the
// lots that fit, what became of each directory, and the operator record for
// the report's heading.

#include <string>
#include <vector>

#include "compile/criteria.h"
#include "compile/directory_visit.h"
#include "compile/run_analysis.h"
#include "compile/run_outcome.h"
#include "compile/run_totals.h"
#include "compile/summary_figures.h"
#include "records/operator_record.h"

namespace closeout {

struct CompileResult {
  RunOutcome outcome = RunOutcome::no_lots;
  std::string message;                     // for every outcome but report
  Criteria criteria;                       // as applied: each choice box as its choice's own text
  std::vector<std::string> year_warnings;  // shown in order; the run went on
  std::vector<DirectoryVisit> directories; // in visiting order, blank boxes left out
  // 'Ref. feed "cron": no ration of that name in the directories read', or
  // empty: a reference feed that added nothing because no ration names it.
  std::string reference_feed_notice;
  // 'C:\PEN2\LOTFILE.YBX ends in a partial record; the 254 whole records
  // before it were read', for each data file of a directory read.
  std::vector<std::string> partial_records;
  // Problems that did not stop the report: the notices above, an unreadable operator file.
  std::vector<std::string> notices;
  RunTotals totals;                        // as summed, before the figures' divisor guards
  SummaryFigures figures;                  // outcome == report or no_lots
  OperatorRecord operator_record;          // fields at full width (Windows-1252); blank when unreadable
  RunAnalysis analysis;                    // the breakdowns and the lot list asked for, if any
};

}  // namespace closeout
