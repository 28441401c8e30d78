// A whole "Compile Summary" over data directories made from the input (see
// compile_input.h), then every renderer. Beyond not crashing: the run always
// ends, a directory not read says why, the lots included add up over the
// directories read, and the text, CSV and JSON outputs are valid UTF-8, the
// CSV splits into two fields a row and the JSON has no raw control bytes;
// and both ways of reading a directory give the same result, bit for bit.
// The same run with every breakdown and the lot list: the report is the
// same, each breakdown's groups hold every lot once and its "All" is the
// run totals, the lot list holds every lot, and its outputs are valid too.
#include <set>

#include "compile/compile_run.h"
#include "fuzz/compile_input.h"
#include "fuzz/fuzz_checks.h"
#include "report/analysis_csv_renderer.h"
#include "report/analysis_json_renderer.h"
#include "report/analysis_text_renderer.h"
#include "report/csv_renderer.h"
#include "report/json_renderer.h"
#include "report/json_writer.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"

namespace closeout::fuzz {
namespace {

void check_result(const CompileResult& result) {
  std::int64_t lots = 0;
  for (const DirectoryVisit& visit : result.directories) {
    if (visit.read) {
      lots += visit.lots_included;
    } else {
      require(visit.lots_included == 0, "a directory not read includes no lots");
      require(visit.reason == NotReadReason::listed_twice || !visit.detail.empty(),
              "a directory not read says why");
    }
  }
  if (result.outcome == RunOutcome::report || result.outcome == RunOutcome::no_lots) {
    require(lots == result.totals.lots_included, "the lots included add up over the directories read");
  }
  if (result.outcome == RunOutcome::report) {
    require(result.totals.head_in >= 1 && !lay_out_report(result).lines.empty(),
            "a report has head in and lines");
  } else {
    require(!result.message.empty(), "a run without a report says why");
  }
}

void check_outputs(const CompileResult& result) {
  if (result.outcome == RunOutcome::report) {
    for (char separator : {'.', ','}) {
      require(is_valid_utf8(render_text(lay_out_report(result), separator)),
              "the text report is valid UTF-8");
    }
  }
  const std::string csv = render_csv(result);
  require(is_valid_utf8(csv), "the CSV is valid UTF-8");
  std::vector<std::vector<std::string>> rows;
  require(parse_csv(csv, &rows), "the CSV parses");
  for (const auto& row : rows) require(row.size() == 2, "every CSV row has a label and a value");

  const std::string json = render_json(result);
  require(is_valid_utf8(json), "the JSON is valid UTF-8");
  for (char c : json) require(static_cast<unsigned char>(c) >= 0x20 || c == '\n', "the JSON escapes control bytes");
}

// Totals as JSON: each float and double in its shortest round-trip form,
// so that equal texts are equal values.
std::string totals_json(const RunTotals& totals) {
  JsonWriter json;
  write_totals(json, totals);
  return json.text();
}

void check_analysis(const CompileResult& plain, const CompileResult& analysed) {
  require(render_json(analysed) == render_json(plain), "a breakdown changes nothing of the report");
  if (plain.outcome != RunOutcome::report && plain.outcome != RunOutcome::no_lots) return;
  const RunAnalysis& analysis = analysed.analysis;
  require(analysis.breakdowns.size() == kGroupKeys.size(), "every breakdown asked for is formed");
  for (const Breakdown& breakdown : analysis.breakdowns) {
    require(!breakdown.groups.empty() && breakdown.groups.back().key == "All", "a breakdown ends with All");
    require(totals_json(breakdown.groups.back().tally.totals) == totals_json(plain.totals), "All is the run totals");
    std::int64_t lots = 0;
    for (std::size_t g = 0; g + 1 < breakdown.groups.size(); ++g) lots += breakdown.groups[g].tally.totals.lots_included;
    require(lots == plain.totals.lots_included, "the groups hold every lot once");
  }
  require(analysis.lots.size() == static_cast<std::size_t>(plain.totals.lots_included), "the lot list holds every lot");
  for (GroupKey key : {GroupKey::origin, GroupKey::thirds}) {
    require(is_valid_utf8(render_analysis_json(analysed, key, true)), "the analysis JSON is valid UTF-8");
    if (plain.outcome != RunOutcome::report) continue;
    require(is_valid_utf8(render_analysis_text(analysed, key, true)), "the analysis text is valid UTF-8");
    std::vector<std::vector<std::string>> rows;
    const std::string csv = render_analysis_csv(analysed, key, true);
    require(is_valid_utf8(csv) && parse_csv(csv, &rows), "the analysis CSV is valid UTF-8 and parses");
  }
}

}  // namespace
}  // namespace closeout::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace closeout;
  const fuzz::CompileInput input = fuzz::parse_compile_input({data, size});
  test_support::MemoryFileSystem fs;
  fuzz::build_drive(input, &fs);
  CompileEnvironment env;
  env.fs = &fs;
  env.drives = DriveMap();
  env.drives.set('C', fuzz::kDriveFolder);
  env.start = CurrentDirectory{fuzz::kDriveFolder, fuzz::kDriveFolder, 'C'};

  const Criteria criteria = fuzz::criteria_of(input);
  const CompileResult result = run_compile(criteria, env);
  fuzz::check_result(result);
  fuzz::check_outputs(result);

  // The reading of each file once, indexed, gives what reading record by record gives.
  env.read_strategy = ReadStrategy::record_by_record;
  const CompileResult reference = run_compile(criteria, env);
  fuzz::require(render_json(result) == render_json(reference),
                "indexed reading gives the record-by-record result");

  const CompileResult analysed = run_compile(criteria, env, AnalysisRequest::everything());
  fuzz::check_analysis(reference, analysed);
  env.read_strategy = ReadStrategy::indexed;
  fuzz::require(render_analysis_json(run_compile(criteria, env, AnalysisRequest::everything()), GroupKey::year,
                                     true) == render_analysis_json(analysed, GroupKey::year, true),
                "indexed reading gives the record-by-record lot list and breakdowns");
  return 0;
}
