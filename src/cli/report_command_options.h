#pragma once
// The command line of closeout-report: each criterion option is the text of
// one box of the criteria window, taken exactly as given.

#include <optional>
#include <string>
#include <vector>

#include "compile/criteria.h"
#include "compile/group_key.h"
#include "compile/lot_checks.h"
#include "compile/pen_projection.h"
#include "records/data_path.h"
#include "report/lot_list_choice.h"

namespace closeout {

enum class OutputFormat { text, csv, json };

struct ReportCommandOptions {
  bool help = false;
  bool version = false;
  bool definitions = false;                  // print the definitions of the figures
  Criteria criteria;                         // the years completed as the window completes them
  std::vector<std::string> directories;      // the --dir options, in order
  std::optional<std::string> directory_list; // --dirs-from: a list file, "-" standard input
  bool saved_directories = false;            // the default directory's saved list comes first
  DriveMap drives = DriveMap::with_home_as_c();
  OutputFormat format = OutputFormat::text;
  std::optional<std::string> output_file;    // standard output when absent
  std::optional<GroupKey> by;                // a breakdown of the included lots
  bool lots = false;                         // the lot list
  bool strict = false;                       // exit 4 when anything was not read or a notice was given
  // The lot list's order, length and figures; the one table alone.
  LotListChoice lot_choice;
  bool table_only = false;
  // The spread of the lots' figures and the checks of their closeouts.
  bool spread = false;                       // a table per figure of kSpreadFigures
  bool trend = false;                        // by year: the five years before each year, pooled
  bool checks = false;                       // the lots failing the checks, after the report
  bool exclude_flagged = false;              // those lots left out of the run
  CheckRanges check_ranges = default_check_ranges();
  std::optional<PenPlan> projection;         // a planned pen projected from the included lots
};

// Parses the arguments after the program name. On a usage error returns
// false with *error saying what is wrong.
bool parse_report_command(const std::vector<std::string>& args, ReportCommandOptions* options,
                          std::string* error);

// The further directories of a run: `saved` (the default directory's list,
// blank boxes left out) and then `directories` (the --dir options, then the
// lines of a --dirs-from list), as many as given; blank boxes after them
// up to the window's sixteen.
void fill_further_directories(const std::vector<std::string>& saved, const std::vector<std::string>& directories,
                              Criteria* criteria);

// The --help text.
std::string report_command_usage();

// Every option --help names, "--start", "-h"... in --help order.
std::vector<std::string> report_command_option_names();

}  // namespace closeout
