#include "cli/report_command.h"

#include <exception>
#include <functional>
#include <sstream>
#include <string_view>
#include <utility>

#include "cli/directory_list_file.h"
#include "cli/output_file.h"
#include "cli/report_command_options.h"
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
#include "report/json_writer.h"
#include "report/report_layout.h"
#include "report/table_only_renderer.h"
#include "report/text_renderer.h"

namespace closeout {
namespace {

constexpr const char* kProgram = "closeout-report: ";

// The report as one text; empty when the outcome prints nothing in this format.
std::string rendered_report(const CompileResult& result, OutputFormat format) {
  switch (format) {
    case OutputFormat::json: return render_json(result);
    case OutputFormat::csv:
      return result.outcome == RunOutcome::report || result.outcome == RunOutcome::no_lots
                 ? render_csv(result) + csv_checks_rows(result) + csv_projection_rows(result)
                 : "";
    case OutputFormat::text: break;
  }
  if (result.outcome == RunOutcome::report) {
    std::string text = render_text(lay_out_report(result), '.');
    const auto add_line = [&](std::string_view line) { (text += line) += '\n'; };
    write_checks_text(result, '.', add_line);
    write_projection_text(result, '.', add_line);
    return text;
  }
  return result.outcome == RunOutcome::no_lots ? result.message + "\n" : "";
}

// Tables instead of the report page: the heading, then the tables.
bool tables_asked(const ReportCommandOptions& options) { return options.by || options.lots || options.spread; }

// What goes to standard output or the --output file, handed to `write` in
// pieces: a lot list can be many megabytes and is never whole in memory.
void write_rendered(const CompileResult& result, const ReportCommandOptions& options,
                    const std::function<void(std::string_view)>& write) {
  const OutputFormat format = options.format;
  const bool report = result.outcome == RunOutcome::report;
  if (options.table_only) {
    // Without a report there is no table; the message goes to standard error.
    if (!report) return;
    AnalysisTable table = table_asked_for(result, options.by, options.lots, options.lot_choice);
    if (format == OutputFormat::csv) {
      write_table_only_csv(table, write);
    } else {
      write_table_only_text(std::move(table), write);
    }
    return;
  }
  if (tables_asked(options)) {
    // A run that came to no report prints what the report prints.
    if (format == OutputFormat::json) {
      write_analysis_json_pieces(result, options.by, options.lots, options.lot_choice, write);
      return;
    }
    if (report && format == OutputFormat::csv) {
      write(render_analysis_csv(result, options.by, options.lots, options.lot_choice));
      return;
    }
    if (report) {
      write_analysis_text_pieces(result, options.by, options.lots, '.', write, options.lot_choice);
      return;
    }
  }
  write(rendered_report(result, format));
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

// Anything a --strict run counts against a report: a directory not read,
// a year warning, a notice.
bool anything_left_out(const CompileResult& result) {
  for (const DirectoryVisit& visit : result.directories) {
    if (!visit.read) return true;
  }
  return !result.year_warnings.empty() || !result.notices.empty();
}

int exit_status(const CompileResult& result, bool strict) {
  switch (result.outcome) {
    case RunOutcome::report: return strict && anything_left_out(result) ? kExitStrict : kExitReport;
    case RunOutcome::no_lots: return kExitNoLots;
    case RunOutcome::criterion_not_a_choice: return kExitUsage;
    default: return kExitFailure;
  }
}

// Whether the arguments ask for JSON, found without parsing them: a usage
// error may come before --format does. The last --format counts.
bool asks_for_json(const std::vector<std::string>& args) {
  bool json = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--format" && i + 1 < args.size()) json = args[++i] == "json";
    if (args[i].rfind("--format=", 0) == 0) json = args[i] == "--format=json";
  }
  return json;
}

// A usage error: the message on standard error (with the --help text after
// a command line that could not be parsed) and, for a script that asked for
// JSON, as a JSON document on standard output like every other outcome.
int usage_error(const std::string& message, bool with_usage, bool json, std::ostream& out, std::ostream& err) {
  err << kProgram << message << '\n';
  if (with_usage) err << '\n' << report_command_usage();
  if (json) {
    JsonWriter document;
    document.begin_object();
    document.key("outcome").string("usage_error");
    document.key("message").string(message);
    document.end_object();
    out << document.text() << std::flush;
  }
  return kExitUsage;
}

// Writes what `write_text` hands over to standard output or the --output
// file; false, told on standard error, when it could not be written.
bool deliver(const TextWriter& write_text, const ReportCommandOptions& options, std::ostream& out,
             std::ostream& err) {
  if (options.output_file) {
    // A file is replaced whole or not at all.
    const Status written = replace_file(path_from_utf8(*options.output_file), write_text);
    if (!written.ok()) err << kProgram << written.message() << '\n';
    return written.ok();
  }
  write_text([&](std::string_view piece) { out.write(piece.data(), static_cast<std::streamsize>(piece.size())); });
  if (!(out << std::flush)) err << kProgram << "the report could not be written to standard output\n";
  return static_cast<bool>(out);
}

std::string definitions(OutputFormat format) {
  switch (format) {
    case OutputFormat::json: return definitions_json();
    case OutputFormat::csv: return definitions_csv();
    case OutputFormat::text: break;
  }
  return definitions_text();
}

// The further directories: the saved list when asked for, the --dir options,
// then the lines of the --dirs-from list. False, told on standard error,
// when a list could not be read.
bool fill_directories(ReportCommandOptions* options, const CompileEnvironment& env, std::istream& in,
                      std::ostream& err) {
  std::vector<std::string> saved;
  if (options->saved_directories) {
    DirectoryBoxes boxes;
    const Status loaded = load_further_directories(options->criteria.default_directory, env, &boxes);
    if (!loaded.ok()) {
      err << kProgram << "the saved directories could not be read: " << loaded.message() << '\n';
      return false;
    }
    saved.assign(boxes.begin(), boxes.end());
  }
  if (options->directory_list) {
    const Status read = read_directory_list(*options->directory_list, in, &options->directories);
    if (!read.ok()) {
      err << kProgram << read.message() << '\n';
      return false;
    }
  }
  fill_further_directories(saved, options->directories, &options->criteria);
  return true;
}

int run(const std::vector<std::string>& args, CompileEnvironment env, std::istream& in, std::ostream& out,
        std::ostream& err) {
  ReportCommandOptions options;
  std::string error;
  const bool json = asks_for_json(args);
  if (!parse_report_command(args, &options, &error)) return usage_error(error, true, json, out, err);
  if (options.help) {
    out << report_command_usage();
    return kExitReport;
  }
  if (options.version) {
    out << "closeout-report " << CLOSEOUT_VERSION << '\n';
    return kExitReport;
  }
  if (options.definitions) {
    const std::string text = definitions(options.format);
    const auto write_text = [&](const std::function<void(std::string_view)>& write) { write(text); };
    return deliver(write_text, options, out, err) ? kExitReport : kExitFailure;
  }
  env.drives = options.drives;
  if (!fill_directories(&options, env, in, err)) return kExitFailure;
  if (options.output_file &&
      is_data_file(path_from_utf8(*options.output_file), directories_to_read(options.criteria, env))) {
    return usage_error("--output " + *options.output_file + " is a data file of the run; it is not written", false,
                       json, out, err);
  }

  AnalysisRequest analysis;
  if (options.by) analysis.breakdowns.push_back(*options.by);
  analysis.lots = options.lots;
  analysis.spread = options.spread;
  analysis.rolling_years = options.trend;
  analysis.checks = options.checks;
  analysis.exclude_flagged = options.exclude_flagged;
  analysis.check_ranges = options.check_ranges;
  analysis.projection = options.projection;
  const CompileResult result = run_compile(options.criteria, env, analysis);
  tell_problems(result, err);
  // The no-lots line printed as the text report is not told twice.
  const bool message_printed = result.outcome == RunOutcome::no_lots && options.format == OutputFormat::text &&
                               !options.output_file && !options.table_only;
  if (result.outcome != RunOutcome::report && !message_printed) err << result.message << '\n';

  // The breakdown's note, which a table alone leaves out.
  if (options.table_only && options.by && result.outcome == RunOutcome::report &&
      !group_key_note(*options.by).empty()) {
    err << breakdown_note(*options.by) << '\n';
  }
  const auto write_text = [&](const std::function<void(std::string_view)>& write) {
    write_rendered(result, options, write);
  };
  if (!deliver(write_text, options, out, err)) return kExitFailure;
  return exit_status(result, options.strict);
}

}  // namespace

int run_report_command(const std::vector<std::string>& args, CompileEnvironment env, std::ostream& out,
                       std::ostream& err) {
  std::istringstream nothing;
  return run_report_command(args, std::move(env), nothing, out, err);
}

int run_report_command(const std::vector<std::string>& args, CompileEnvironment env, std::istream& in,
                       std::ostream& out, std::ostream& err) {
  try {
    return run(args, std::move(env), in, out, err);
  } catch (const std::exception& e) {
    err << kProgram << e.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace closeout
