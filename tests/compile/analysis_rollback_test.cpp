// A directory that fails at any point is rolled back from every group and
// from the lot list as from the run totals: each read of a run failing in
// turn, and a lot whose figures go out of range after others of its
// directory were added, leave every breakdown and the lot list exactly as
// in the run in which the failed directory added nothing. Both ways of
// reading a directory.

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "compile/compile_run.h"
#include "support/both_read_strategies.h"
#include "support/data_directory_writer.h"
#include "support/faulty_file_system.h"
#include "support/run_totals_bits.h"
#include "support/temp_dir.h"
#include "support/varied_operation.h"

namespace closeout {
namespace {

using test_support::FaultyFileSystem;

// Every group of every breakdown and every lot of the list, totals as bits.
std::string analysis_bits(const RunAnalysis& analysis) {
  std::string out;
  for (const Breakdown& breakdown : analysis.breakdowns) {
    out += "by " + std::string(group_key_name(breakdown.by)) + "\n";
    for (const BreakdownGroup& group : breakdown.groups) {
      out += group.key + (group.tally.out_of_range ? " out of range\n" : "\n") +
             test_support::totals_bits(group.tally.totals);
    }
  }
  for (const IncludedLot& lot : analysis.lots) {
    out += "lot " + lot.directory + " " + std::to_string(lot.record) + " " + lot.name + "\n" +
           test_support::totals_bits(lot.tally.totals);
  }
  return out;
}

class AnalysisRollbackTest : public ::testing::TestWithParam<ReadStrategy> {
 protected:
  AnalysisRollbackTest() {
    test_support::write_varied_operation(drive_.path());
    // A third directory whose second lot takes the gain past the float range.
    test_support::DataDirectoryFiles huge;
    huge.lots = {test_support::closed_lot("H1"), test_support::closed_lot("H2")};
    huge.lots[0].gain = 3e38f;
    huge.lots[1].gain = 3e38f;
    huge.market = {test_support::sale("H1", 99, 1300)};
    test_support::write_data_directory(drive_.path() / "HUGE", huge);
  }

  CompileResult run(const FileSystem& fs, const Criteria& criteria) const {
    CompileEnvironment env;
    env.fs = &fs;
    env.read_strategy = GetParam();
    env.drives = DriveMap();
    env.drives.set('C', drive_.path());
    return run_compile(criteria, env, AnalysisRequest::everything());
  }
  CompileResult run(const FileSystem& fs) const { return run(fs, criteria_); }

  // The run in which `name` adds nothing: its lot file cannot be opened.
  CompileResult run_without(const std::string& name) const {
    FaultyFileSystem fs;
    fs.fail_open((drive_.path() / name / kLotFileName).string());
    return run(fs);
  }

  test_support::TempDir drive_;
  Criteria criteria_ = test_support::varied_operation_criteria();
};

TEST_P(AnalysisRollbackTest, EachReadFailingInTurn) {
  FaultyFileSystem logging;
  const CompileResult clean = run(logging);
  ASSERT_EQ(clean.analysis.lots.size(), 7u);
  const std::vector<std::filesystem::path> reads = logging.reads();
  ASSERT_GE(reads.size(), 10u);
  const std::string without_pen2 = analysis_bits(run_without("PEN2").analysis);
  const std::string without_home = analysis_bits(run_without("DEREZEZ").analysis);
  ASSERT_NE(without_pen2, analysis_bits(clean.analysis));

  std::set<std::string> failed_directories;
  for (std::size_t n = 1; n <= reads.size(); ++n) {
    if (reads[n - 1].filename() == kOperatorFileName) continue;
    SCOPED_TRACE("read " + std::to_string(n) + ": " + reads[n - 1].string());
    FaultyFileSystem fs;
    fs.fail_nth_read(static_cast<int>(n));
    const CompileResult result = run(fs);
    const std::string failed = reads[n - 1].parent_path().filename().string();
    failed_directories.insert(failed);
    EXPECT_EQ(analysis_bits(result.analysis), failed == "PEN2" ? without_pen2 : without_home);
  }
  EXPECT_EQ(failed_directories, (std::set<std::string>{"DEREZEZ", "PEN2"}));
}

TEST_P(AnalysisRollbackTest, FiguresOutOfRangeAfterALotOfTheDirectoryWasAdded) {
  Criteria with_huge = criteria_;
  with_huge.further_directories[1] = "C:\\HUGE";
  const CompileResult result = run(FaultyFileSystem(), with_huge);
  ASSERT_EQ(result.outcome, RunOutcome::report);
  ASSERT_EQ(result.directories.size(), 3u);
  EXPECT_EQ(result.directories[1].reason, NotReadReason::figures_out_of_range);
  EXPECT_EQ(analysis_bits(result.analysis), analysis_bits(run(FaultyFileSystem()).analysis));
}

INSTANTIATE_FOR_BOTH_READ_STRATEGIES(AnalysisRollbackTest);

}  // namespace
}  // namespace closeout
