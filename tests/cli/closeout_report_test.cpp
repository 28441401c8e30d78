// Runs the real closeout-report program and checks what a user sees: the
// exit status, standard output and standard error.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compile_run.h"
#include "support/data_directory_writer.h"
#include "records/directory_list.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::closed_lot;

using test_support::file_text;
using test_support::ProgramRun;

ProgramRun run_program(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  std::vector<std::string> all{CLOSEOUT_REPORT_PROGRAM};
  all.insert(all.end(), args.begin(), args.end());
  return test_support::run_program(all, scratch);
}

// Drive C: in a temporary folder; C:\DEREZEZ holds three lots of 2004.
class CloseoutReportTest : public ::testing::Test {
 protected:
  CloseoutReportTest() {
    test_support::DataDirectoryFiles files;
    files.lots = {closed_lot("A"), closed_lot("B"), closed_lot("C")};
    files.lots[2].head_in = 50;
    files.lots[0].sold_count_1 = 247.5f;
    files.lots[0].purchase_cost = 50000LL * 10000;
    files.lots[0].purchase_weight = 60000;
    files.operator_record = OperatorRecord{"Prairie Feeders", "Box 12", "5551234567", "Dodge City", "KS 67801"};
    test_support::write_data_directory(drive_.path() / "DEREZEZ", files);
    std::filesystem::create_directory(scratch_);
  }

  ProgramRun run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--drive", "C=" + drive_.path().string()});
    return run_program(args, scratch_);
  }

  test_support::TempDir drive_;
  std::filesystem::path scratch_ = drive_.path() / "scratch";
};

TEST_F(CloseoutReportTest, PrintsTheReportAsTheSummaryWindowShowsIt) {
  ProgramRun result = run({"--start", "2003", "--end", "2005", "--gender", "Steers"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");

  Criteria criteria;
  criteria.start_year = "2003";
  criteria.end_year = "2005";
  criteria.gender = "Steers";
  CompileEnvironment env;
  env.drives.set('C', drive_.path());
  EXPECT_EQ(result.out, render_text(lay_out_report(run_compile(criteria, env), criteria)));

  std::istringstream lines(result.out);
  std::vector<std::string> printed;
  for (std::string line; std::getline(lines, line);) printed.push_back(line);
  ASSERT_EQ(printed.size(), 35u);
  EXPECT_EQ(printed[8], std::string(64, ' ') + "(555) 123 - 4567");
  EXPECT_EQ(printed[12], std::string(19, ' ') + " 3");
  EXPECT_EQ(printed[14], std::string(79, ' ') + "Steers");
  EXPECT_EQ(printed[19].substr(14, 21), "Head In:        250  ");
  EXPECT_EQ(printed[20].substr(29, 7), " 247.5 ");
  EXPECT_EQ(printed[20].substr(44), "Purchase $/CWT:          83.33");
  EXPECT_FALSE(std::filesystem::exists(drive_.path() / "DEREZEZ" / kDirectoryListFileName));
}

TEST_F(CloseoutReportTest, DirectoriesNotReadAreToldOnStandardErrorToo) {
  ProgramRun result = run({"--start", "1850", "--end", "2005", "--dir", "", "--dir", "c:\\gone"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err.rfind("Indicate a year to start the summary.\nNot read: C:\\GONE (not found)\n", 0), 0u)
      << result.err;
  EXPECT_NE(result.out.find("\n" + std::string(14, ' ') + "Not read: C:\\GONE (not found)\n"), std::string::npos);
}

TEST_F(CloseoutReportTest, NoLotsExitsThreeWithTheMessage) {
  ProgramRun result = run({"--start", "2010", "--end", "2012"});
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "There were no lots that fit your criterea.\n");
}

TEST_F(CloseoutReportTest, FailuresExitOneWithAClearMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"--start", "", "--end", "2005"}, "Indicate a year to start the summary.\n"},
      {{"--start", "2003", "--end", "soon"}, "Indicate a year to end the summary.\n"},
      {{"--start", "2003", "--end", "2005", "--default-dir", "C:\\ELSEWHERE"},
       "The default data directory C:\\ELSEWHERE could not be found"},
      {{"--start", "2003", "--end", "2005", "--output", "/nonexistent/folder/report.txt"},
       "closeout-report: the report could not be written to /nonexistent/folder/report.txt\n"},
  };
  for (const Case& c : cases) {
    ProgramRun result = run(c.args);
    EXPECT_EQ(result.status, 1) << c.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << result.err;
  }
}

TEST_F(CloseoutReportTest, UsageErrorsExitTwoWithTheUsage) {
  ProgramRun result = run({"--start", "2003"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("closeout-report: --end is required\n\nUsage: closeout-report", 0), 0u) << result.err;

  result = run({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out.rfind("Usage: closeout-report", 0), 0u);
}

TEST_F(CloseoutReportTest, CsvAndJsonToAFile) {
  const std::filesystem::path csv = scratch_ / "report.csv";
  ProgramRun result = run({"--start", "2003", "--end", "2005", "--format", "csv", "--output", csv.string()});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(file_text(csv).find("Head In:,250\r\n"), std::string::npos);

  result = run({"--start", "2003", "--end", "2005", "--format", "json"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("\"head_in\": 250,"), std::string::npos);
}

#ifdef CLOSEOUT_SAMPLE_DRIVE
TEST(CloseoutReportSampleTest, FullReportOfTheSampleOperation) {
  test_support::TempDir scratch;
  ProgramRun result = run_program({"--drive", "C=" CLOSEOUT_SAMPLE_DRIVE, "--start", "1990", "--end", "2030",
                                   "--dir", "C:\\PEN2", "--dir", "C:\\PEN3"},
                                  scratch.path());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_NE(result.out.find("  Lot History Summary Report"), std::string::npos);
  EXPECT_EQ(result.out.find("Not read"), std::string::npos);
  EXPECT_EQ(result.out.find("n/a"), std::string::npos) << result.out;
}
#endif

}  // namespace
}  // namespace closeout
