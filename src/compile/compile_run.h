#pragma once
// "Compile Summary" as one call: criteria in, report (or the reason there is
// none) out. The run reads data files only; it never changes a data
// directory and never changes the process's current directory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "criteria.h"
#include "read_strategy.h"
#include "report_model.h"
#include "run_totals.h"
#include "summary_figures.h"
#include "records/data_path.h"
#include "records/file_system.h"
#include "records/status.h"

namespace closeout {

struct CompileEnvironment {
  const FileSystem* fs = &real_file_system();
  DriveMap drives = DriveMap::with_home_as_c();
  CurrentDirectory start = process_current_directory();
  ReadStrategy read_strategy = ReadStrategy::indexed;
};

enum class RunOutcome {
  report,                      // report holds the Lot History Summary Report
  no_lots,                     // "There were no lots that fit your criterea."
  start_year_missing,          // "Indicate a year to start the summary."
  end_year_missing,            // "Indicate a year to end the summary."
  default_directory_unusable,  // message names the directory
};

enum class NotReadReason { not_found, listed_twice, could_not_be_read, figures_out_of_range };
const char* reason_text(NotReadReason reason);  // "not found", "listed twice", ...

struct DirectoryVisit {
  int box = 16;           // Text2 index: 16 is the default directory
  std::string text;       // trimmed, upper case (UTF-8)
  std::filesystem::path path;   // resolved, when found
  bool read = false;
  NotReadReason reason = NotReadReason::not_found;  // when !read
  std::string detail;     // the underlying error, for logs and JSON
  std::int64_t lots_included = 0;
};

struct CompileResult {
  RunOutcome outcome = RunOutcome::no_lots;
  std::string message;                     // for every outcome but report
  std::vector<std::string> year_warnings;  // shown in order; the run went on
  bool facility_box_emptied = false;       // the window empties Combo1(0)
  std::vector<DirectoryVisit> directories; // in visiting order, blank boxes left out
  Report report;                           // outcome == report
  std::vector<std::string> notices;        // problems that did not stop the report (an unreadable operator file)
  RunTotals totals;                        // as summed, before the figures' divisor guards
  SummaryFigures figures;                  // outcome == report or no_lots
  std::string facility_text;               // Combo1(0) as the run left it
};

// Saves Text2(0..15) into dirfiles.ybx of the default directory (Text2(16)).
Status save_directory_list(const Criteria& criteria, const CompileEnvironment& env);

CompileResult run_compile(const Criteria& criteria, const CompileEnvironment& env);

}  // namespace closeout
