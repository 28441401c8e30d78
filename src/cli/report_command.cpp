#include "cli/report_command.h"

#include <exception>
#include <utility>

#include "cli/report_command_options.h"
#include "cli/output_file.h"
#include "compile/compile_run.h"
#include "compile/directory_walk.h"
#include "compile/saved_directories.h"
#include "records/utf8_path.h"
#include "report/analysis_csv_renderer.h"
#include "report/analysis_json_renderer.h"
#include "report/analysis_text_renderer.h"
#include "report/csv_renderer.h"
#include "report/figure_definitions.h"
#include "report/json_renderer.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"

namespace closeout {
namespace {

constexpr const char* kProgram = "closeout-report: ";

// Tables instead of the report page: the heading, then the tables.
bool tables_asked(const ReportCommandOptions& options) { return options.by || options.lots || options.spread; }

// What goes to standard output or the --output file; empty when the
// outcome prints nothing in this format.
std::string rendered(const CompileResult& result, const ReportCommandOptions& options) {
  const OutputFormat format = options.format;
  if (tables_asked(options)) {
    // A run that came to no report prints what the report prints.
    if (format == OutputFormat::json) return render_analysis_json(result, options.by, options.lots);
    if (result.outcome == RunOutcome::report && format == OutputFormat::csv) {
      return render_analysis_csv(result, options.by, options.lots);
    }
    if (result.outcome == RunOutcome::report) return render_analysis_text(result, options.by, options.lots, '.');
  }
  switch (format) {
    case OutputFormat::json: return render_json(result);
    case OutputFormat::csv:
      return result.outcome == RunOutcome::report || result.outcome == RunOutcome::no_lots
                 ? render_csv(result) + csv_checks_rows(result)
                 : "";
    case OutputFormat::text: break;
  }
  if (result.outcome == RunOutcome::report) {
    std::string text = render_text(lay_out_report(result), '.');
    write_checks_text(result, '.', [&](std::string_view line) { (text += line) += '\n'; });
    return text;
  }
  return result.outcome == RunOutcome::no_lots ? result.message + "\n" : "";
}

// What did not stop the run: year warnings, directories not read (the
// report's own line, then the underlying error), notices.
void tell_problems(const CompileResult& result, std::ostream& err) {
  for (const std::string& warning : result.year_warnings) err << warning << '\n';
  for (const DirectoryVisit& visit : result.directories) {
    if (visit.read) continue;
    err << not_read_text(visit) << '\n';
    if (!visit.detail.empty()) err << "  " << visit.detail << '\n';
  }
  for (const std::string& notice : result.notices) err << notice << '\n';
}

int exit_status(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::report: return kExitReport;
    case RunOutcome::no_lots: return kExitNoLots;
    case RunOutcome::criterion_not_a_choice: return kExitUsage;
    default: return kExitFailure;
  }
}

int run(const std::vector<std::string>& args, CompileEnvironment env, std::ostream& out, std::ostream& err) {
  ReportCommandOptions options;
  std::string error;
  if (!parse_report_command(args, &options, &error)) {
    err << kProgram << error << "\n\n" << report_command_usage();
    return kExitUsage;
  }
  if (options.help) {
    out << report_command_usage();
    return kExitReport;
  }
  if (options.definitions) {
    out << definitions_text();
    return kExitReport;
  }
  env.drives = options.drives;
  if (options.saved_directories) {
    DirectoryBoxes saved;
    const Status loaded = load_further_directories(options.criteria.default_directory, env, &saved);
    if (!loaded.ok()) {
      err << kProgram << "the saved directories could not be read: " << loaded.message() << '\n';
      return kExitFailure;
    }
    if (!fill_further_directories(std::vector<std::string>(saved.begin(), saved.end()), options.directories,
                                  &options.criteria, &error)) {
      err << kProgram << error << '\n';
      return kExitUsage;
    }
  }
  if (options.output_file &&
      is_data_file(path_from_utf8(*options.output_file), directories_to_read(options.criteria, env))) {
    err << kProgram << "--output " << *options.output_file << " is a data file of the run; it is not written\n";
    return kExitUsage;
  }

  AnalysisRequest analysis;
  if (options.by) analysis.breakdowns.push_back(*options.by);
  analysis.lots = options.lots;
  analysis.spread = options.spread;
  analysis.rolling_years = options.trend;
  analysis.checks = options.checks;
  analysis.exclude_flagged = options.exclude_flagged;
  analysis.check_ranges = options.check_ranges;
  const CompileResult result = run_compile(options.criteria, env, analysis);
  tell_problems(result, err);
  // The no-lots line printed as the text report is not told twice.
  const bool message_printed = result.outcome == RunOutcome::no_lots && options.format == OutputFormat::text &&
                               !options.output_file;
  if (result.outcome != RunOutcome::report && !message_printed) err << result.message << '\n';

  // A lot list can be many megabytes: to standard output it goes in pieces
  // as they are made, never whole in memory.
  const bool in_pieces = tables_asked(options) && options.format == OutputFormat::text &&
                         result.outcome == RunOutcome::report && !options.output_file;
  if (in_pieces) {
    write_analysis_text_pieces(result, options.by, options.lots, '.', [&](std::string_view piece) {
      out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
    if (!(out << std::flush)) {
      err << kProgram << "the report could not be written to standard output\n";
      return kExitFailure;
    }
    return exit_status(result.outcome);
  }
  const std::string text = rendered(result, options);
  if (!text.empty() && !options.output_file) {
    out << text << std::flush;
    if (!out) {
      err << kProgram << "the report could not be written to standard output\n";
      return kExitFailure;
    }
  } else if (!text.empty()) {
    const Status written = replace_file(path_from_utf8(*options.output_file), text);
    if (!written.ok()) {
      err << kProgram << written.message() << '\n';
      return kExitFailure;
    }
  }
  return exit_status(result.outcome);
}

}  // namespace

int run_report_command(const std::vector<std::string>& args, CompileEnvironment env, std::ostream& out,
                       std::ostream& err) {
  try {
    return run(args, std::move(env), out, err);
  } catch (const std::exception& e) {
    err << kProgram << e.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace closeout
