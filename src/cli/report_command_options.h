#pragma once
// The command line of closeout-report: each option is the text of one
// control of the criteria window, taken exactly as given.

#include <optional>
#include <string>
#include <vector>

#include "compile/criteria.h"
#include "records/data_path.h"

namespace closeout {

enum class OutputFormat { text, csv, json };

struct ReportCommandOptions {
  bool help = false;
  Criteria criteria;
  DriveMap drives = DriveMap::with_home_as_c();
  OutputFormat format = OutputFormat::text;
  std::optional<std::string> output_file;  // stdout when absent
};

// Parses the arguments after the program name. On a usage error returns
// false with *error saying what is wrong.
bool parse_report_command(const std::vector<std::string>& args, ReportCommandOptions* options,
                          std::string* error);

// The --help text.
std::string report_command_usage();

}  // namespace closeout
