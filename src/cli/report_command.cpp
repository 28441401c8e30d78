#include "cli/report_command.h"

#include <exception>
#include <fstream>
#include <utility>

#include "cli/report_command_options.h"
#include "compile/compile_run.h"
#include "records/utf8_path.h"
#include "report/csv_renderer.h"
#include "report/json_renderer.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"

namespace closeout {
namespace {

std::string rendered(const CompileResult& result, const ReportCommandOptions& options) {
  switch (options.format) {
    case OutputFormat::csv: return render_csv(result, options.criteria);
    case OutputFormat::json: return render_json(result, options.criteria);
    case OutputFormat::text: break;
  }
  return render_text(lay_out_report(result, options.criteria), '.');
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

int run(const std::vector<std::string>& args, CompileEnvironment env, std::ostream& out, std::ostream& err) {
  ReportCommandOptions options;
  std::string error;
  if (!parse_report_command(args, &options, &error)) {
    err << "closeout-report: " << error << "\n\n" << report_command_usage();
    return kExitUsage;
  }
  if (options.help) {
    out << report_command_usage();
    return kExitReport;
  }
  env.drives = options.drives;

  const CompileResult result = run_compile(options.criteria, env);
  tell_problems(result, err);
  if (result.outcome != RunOutcome::report) {
    err << result.message << '\n';
    return result.outcome == RunOutcome::no_lots ? kExitNoLots : kExitFailure;
  }

  const std::string text = rendered(result, options);
  if (!options.output_file) {
    out << text << std::flush;
    if (!out) {
      err << "closeout-report: the report could not be written to standard output\n";
      return kExitFailure;
    }
    return kExitReport;
  }
  std::ofstream file(path_from_utf8(*options.output_file), std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) {
    err << "closeout-report: the report could not be written to " << *options.output_file << '\n';
    return kExitFailure;
  }
  return kExitReport;
}

}  // namespace

int run_report_command(const std::vector<std::string>& args, CompileEnvironment env, std::ostream& out,
                       std::ostream& err) {
  try {
    return run(args, std::move(env), out, err);
  } catch (const std::exception& e) {
    err << "closeout-report: " << e.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace closeout
