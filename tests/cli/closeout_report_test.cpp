// Runs the real closeout-report program and checks what a user sees: the
// exit status, standard output and standard error.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compile_run.h"
#include "records/directory_list.h"
#include "records/lot_record.h"
#include "report/analysis_csv_renderer.h"
#include "report/analysis_json_renderer.h"
#include "report/analysis_text_renderer.h"
#include "report/figure_definitions.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"
#include "support/data_directory_writer.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "tools/record_writer/record_writer.h"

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
  EXPECT_EQ(result.out, render_text(lay_out_report(run_compile(criteria, env))));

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

TEST_F(CloseoutReportTest, NoLotsExitsThreeWithTheMessageInEveryFormat) {
  ProgramRun result = run({"--start", "2010", "--end", "2012"});
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.out, "There were no lots that fit your criterea.\n");
  EXPECT_EQ(result.err, "");

  result = run({"--start", "2010", "--end", "2012", "--format", "csv"});
  EXPECT_EQ(result.status, 3);
  EXPECT_NE(result.out.find("\r\nFor Years:,2010 - 2012\r\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\r\nMessage:,There were no lots that fit your criterea.\r\n"), std::string::npos);
  EXPECT_EQ(result.err, "There were no lots that fit your criterea.\n");
}

// Scripts get a whole JSON document whatever the outcome, the exit status
// telling the outcome as in the other formats.
TEST_F(CloseoutReportTest, JsonForEveryOutcome) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* outcome;
  };
  const Case cases[] = {
      {{"--start", "2003", "--end", "2005"}, 0, "report"},
      {{"--start", "2010", "--end", "2012"}, 3, "no_lots"},
      {{"--start", "", "--end", "2005"}, 1, "start_year_missing"},
      {{"--start", "2003", "--end", "x"}, 1, "end_year_missing"},
      {{"--start", "2003", "--end", "2005", "--default-dir", "C:\\ELSEWHERE"}, 1, "default_directory_unusable"},
      {{"--start", "2003", "--end", "2005", "--gender", "steer"}, 2, "criterion_not_a_choice"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--format", "json"});
    const ProgramRun result = run(args);
    EXPECT_EQ(result.status, c.status) << c.outcome;
    EXPECT_EQ(result.out.rfind("{\n  \"outcome\": \"" + std::string(c.outcome) + "\",\n  \"message\": ", 0), 0u)
        << result.out;
    // The heading comes from the default directory, where it could be found.
    const bool heading = c.status != 2 && std::string(c.outcome) != "default_directory_unusable";
    EXPECT_EQ(result.out.find("\"name\": \"Prairie Feeders\"") != std::string::npos, heading) << c.outcome;
    EXPECT_EQ(result.out.back(), '\n');
  }
}

TEST_F(CloseoutReportTest, ChoicesInAnyCaseAndOtherTextsRefused) {
  ProgramRun result = run({"--start", "03", "--end", "05", "--gender", " steers", "--month", "MARCH"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("For Years:  2003 - 2005"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(std::string(79, ' ') + "Steers\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("March"), std::string::npos);

  for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--gender", "steerz"},
                                                 {"--month", "Mar"},
                                                 {"--in-weight", "650"},
                                                 {"--facility", "open lots"},
                                                 {"--age", "young"}}) {
    std::vector<std::string> args{"--start", "2003", "--end", "2005"};
    args.insert(args.end(), wrong.begin(), wrong.end());
    result = run(args);
    EXPECT_EQ(result.status, 2) << wrong[0];
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("is not one of the choices"), std::string::npos) << result.err;
  }
}

TEST_F(CloseoutReportTest, AnEndYearBeforeTheStartYearIsToldAndOnlyTheStartYearRead) {
  const ProgramRun result = run({"--start", "2004", "--end", "2003"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "Only 2004 is read: the end year is before the start year\n");
  EXPECT_NE(result.out.find("For Years:  2004 - 2003"), std::string::npos);
}

// The report file is replaced whole, in every outcome that prints
// something; a data file of the run is never written.
TEST_F(CloseoutReportTest, TheOutputFileIsReplacedWholeAndNeverADataFile) {
  const std::filesystem::path reports = drive_.path() / "reports";
  std::filesystem::create_directory(reports);
  const std::filesystem::path report = reports / "report.txt";
  record_writer::write_bytes(report, std::vector<std::uint8_t>{'o', 'l', 'd'});
  ProgramRun result = run({"--start", "2010", "--end", "2012", "--output", report.string()});
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(file_text(report), "There were no lots that fit your criterea.\n");
  result = run({"--start", "2003", "--end", "2005", "--output", report.string()});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(file_text(report).find("Lot History Summary Report"), std::string::npos);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(reports)) ++files;
  EXPECT_EQ(files, 1u) << "no temporary file left beside the report";

  const std::filesystem::path lot_file = drive_.path() / "DEREZEZ" / kLotFileName;
  const std::string before = file_text(lot_file);
  for (const std::string& target : {lot_file.string(), (drive_.path() / "DEREZEZ" / "LOTFILE.YBX").string(),
                                    (drive_.path() / "DEREZEZ" / ".." / "DEREZEZ" / "maildata.ybx").string()}) {
    result = run({"--start", "2003", "--end", "2005", "--output", target});
    EXPECT_EQ(result.status, 2) << target;
    EXPECT_NE(result.err.find("is a data file of the run"), std::string::npos) << result.err;
  }
  EXPECT_EQ(file_text(lot_file), before);
}

TEST_F(CloseoutReportTest, SavedDirectoriesComeFromTheDefaultDirectory) {
  test_support::DataDirectoryFiles pen;
  pen.lots = {closed_lot("P")};
  test_support::write_data_directory(drive_.path() / "PEN2", pen);
  DirectoryBoxes boxes;
  boxes[0] = "C:\\PEN2";
  ASSERT_TRUE(save_directory_list(drive_.path() / "DEREZEZ" / kDirectoryListFileName, boxes).ok());
  ProgramRun result = run({"--start", "2003", "--end", "2005", "--saved-directories", "--dir", "C:\\GONE"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("\n" + std::string(19, ' ') + " 4\n"), std::string::npos) << result.out;  // 3 + 1 lots
  EXPECT_NE(result.err.find("Not read: C:\\GONE (not found)"), std::string::npos) << result.err;
}

// A folder that holds no lot file is most likely a mistyped directory.
TEST_F(CloseoutReportTest, AFolderWithoutALotFileIsNamed) {
  std::filesystem::create_directories(drive_.path() / "NOTES");
  test_support::DataDirectoryFiles empty_yard;
  test_support::write_data_directory(drive_.path() / "EMPTY", empty_yard);
  record_writer::write_bytes(drive_.path() / "EMPTY" / kLotFileName, {});
  const ProgramRun result = run({"--start", "2003", "--end", "2005", "--dir", "D:\\X", "--dir", "C:\\NOTES",
                                 "--dir", "C:\\EMPTY"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("Not read: C:\\NOTES (no lot file)"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("EMPTY"), std::string::npos) << "an empty lot file is a yard with no lots";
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
       "closeout-report: cannot write /nonexistent/folder/report.txt: No such file or directory\n"},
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

// A breakdown and the lot list print what the renderers make of the run
// with them, in every format, to standard output or the --output file.
TEST_F(CloseoutReportTest, BreakdownsAndTheLotListInEveryFormat) {
  struct Case {
    std::vector<std::string> args;
    std::optional<GroupKey> by;
    bool lots;
  };
  const Case cases[] = {
      {{"--by", "year"}, GroupKey::year, false},
      {{"--lots"}, std::nullopt, true},
      {{"--by", "Thirds", "--lots", "--dir", "C:\\GONE"}, GroupKey::thirds, true},
  };
  Criteria criteria;
  criteria.start_year = "2003";
  criteria.end_year = "2005";
  CompileEnvironment env;
  env.drives.set('C', drive_.path());
  const std::filesystem::path file = scratch_ / "breakdown";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    Criteria asked = criteria;
    if (c.args.size() > 3) asked.further_directories[0] = "C:\\GONE";
    AnalysisRequest request;
    if (c.by) request.breakdowns.push_back(*c.by);
    request.lots = c.lots;
    const CompileResult expected = run_compile(asked, env, request);
    ASSERT_EQ(expected.outcome, RunOutcome::report);
    std::vector<std::string> args{"--start", "2003", "--end", "2005"};
    args.insert(args.end(), c.args.begin(), c.args.end());

    ProgramRun result = run(args);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, render_analysis_text(expected, c.by, c.lots));
    EXPECT_EQ(result.err.empty(), c.args.size() <= 3) << result.err;

    std::vector<std::string> csv = args;
    csv.insert(csv.end(), {"--format", "csv", "--output", file.string()});
    result = run(csv);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(file_text(file), render_analysis_csv(expected, c.by, c.lots));

    std::vector<std::string> json = args;
    json.insert(json.end(), {"--format", "json"});
    EXPECT_EQ(run(json).out, render_analysis_json(expected, c.by, c.lots));
  }
}

// The words of the first line after `title` that starts with `row`, spaces
// before it aside.
std::vector<std::string> row_after(const std::string& text, const std::string& title, const std::string& row) {
  std::istringstream lines(text.substr(std::min(text.find(title), text.size())));
  std::getline(lines, *std::make_unique<std::string>());  // the title's own line
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line.compare(start, row.size(), row) != 0) continue;
    std::istringstream words(line);
    std::vector<std::string> tokens;
    for (std::string word; words >> word;) tokens.push_back(word);
    return tokens;
  }
  return {};
}

// Purchase weights a head of 600, 0 and 0: low 0, P25 0 (rank 0.5), median
// 0, P75 300 (rank 1.5), high 600; mean 200, SD sqrt(240000 / 2) = 346.4.
// Every lot has 0 days fed, below 10: each is flagged.
TEST_F(CloseoutReportTest, TheSpreadAndTheChecksInEveryFormat) {
  const std::vector<std::string> years{"--start", "2004", "--end", "2004"};
  auto with = [&](std::vector<std::string> more) {
    more.insert(more.begin(), years.begin(), years.end());
    return run(more);
  };
  ProgramRun result = with({"--spread"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(row_after(result.out, "Spread of the lots: Purchase Wt./ Head", "All"),
            (std::vector<std::string>{"All", "3", "0", "0", "0", "300", "600", "346"}));
  EXPECT_EQ(row_after(result.out, "Spread of the lots: ADG (lbs/day)", "All"),
            (std::vector<std::string>{"All", "0", "n/a", "n/a", "n/a", "n/a", "n/a", "n/a"}));
  EXPECT_EQ(row_after(with({"--spread", "--by", "year"}).out, "Spread of the lots: Purchase Wt./ Head", "2004"),
            (std::vector<std::string>{"2004", "3", "0", "0", "0", "300", "600", "346"}));
  const std::string csv = with({"--spread", "--format", "csv"}).out;
  EXPECT_NE(csv.find("\nPurchase Wt./ Head,All,3,0,0,0,300,600,346\r\n"), std::string::npos) << csv;
  const std::string json = with({"--spread", "--format", "json"}).out;
  const std::size_t weight = json.find("\"figure\": \"purchase_weight_per_head\"");
  ASSERT_NE(weight, std::string::npos) << json;
  EXPECT_NE(json.find("\"p75\": 300,", weight), std::string::npos);
  EXPECT_NE(json.find("\"sd\": null", json.find("\"figure\": \"adg\"")), std::string::npos);

  result = with({"--checks"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("Lot History Summary Report"), std::string::npos);
  EXPECT_EQ(row_after(result.out, "Checks: 3 lots flagged", "C:\\DEREZEZ  1"),
            (std::vector<std::string>{"C:\\DEREZEZ", "1", "A", "Days", "Fed", "0.000", "10..500"}))
      << result.out;
  const std::string checks_csv = with({"--checks", "--format", "csv"}).out;
  EXPECT_NE(checks_csv.find("\nC:\\DEREZEZ,2,B,Purchase Wt./ Head,0.00,150..1500\r\n"), std::string::npos) << checks_csv;

  // Ranges opened so that only A is left: 247.5 head sold of 100 in.
  const std::vector<std::string> opened{"--check", "days_fed=0..500", "--check", "purchase_weight=..1500",
                                        "--check=market_weight=..", "--exclude-flagged"};
  result = with(opened);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("  Left out: 1 lot failing the checks (see --checks)\n"), std::string::npos);
  EXPECT_EQ(row_after(result.out, "Lots Included:", "2"), std::vector<std::string>{"2"}) << result.out;
  std::vector<std::string> as_json = opened;
  as_json.insert(as_json.end(), {"--format", "json", "--checks"});
  const std::string excluded = with(as_json).out;
  EXPECT_NE(excluded.find("\"exclude_flagged\": true"), std::string::npos) << excluded;
  EXPECT_NE(excluded.find("\"days_fed\": \"0..500\""), std::string::npos);
  EXPECT_NE(excluded.find("\"lots_left_out\": 1"), std::string::npos);
  EXPECT_NE(excluded.find("\"check\": \"head_count\""), std::string::npos);

  for (const char* wrong : {"adg=5..1", "head_count=0..1", "weight=1..2"}) {
    result = with({"--check", wrong});
    EXPECT_EQ(result.status, 2) << wrong;
    EXPECT_NE(result.err.find("--check"), std::string::npos) << wrong;
  }
}

// The lots of 2004 are the first year: its "5-yr avg" pools no year.
TEST_F(CloseoutReportTest, TheFiveYearsBeforeEachYearInEveryFormat) {
  const std::vector<std::string> args{"--start", "2003", "--end", "2005", "--by", "year", "--trend"};
  ProgramRun result = run(args);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(row_after(result.out, "Breakdown: Year started", "Year started"),
            (std::vector<std::string>{"Year", "started", "2004", "5-yr", "avg", "All"}));
  EXPECT_EQ(row_after(result.out, "Breakdown: Year started", "Lots Included:"),
            (std::vector<std::string>{"Lots", "Included:", "3", "0", "3"}));
  EXPECT_NE(result.out.find("fewer years at the start (2004: none)"), std::string::npos);
  std::vector<std::string> csv = args;
  csv.insert(csv.end(), {"--format", "csv"});
  EXPECT_NE(run(csv).out.find("\nYear started,2004,5-yr avg,All\r\n"), std::string::npos);
  std::vector<std::string> json = args;
  json.insert(json.end(), {"--format", "json"});
  EXPECT_NE(run(json).out.find("\"five_year_average\": {\n"), std::string::npos);

  for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--trend"},
                                               std::vector<std::string>{"--trend", "--by", "month"}}) {
    std::vector<std::string> all{"--start", "2003", "--end", "2005"};
    all.insert(all.end(), wrong.begin(), wrong.end());
    result = run(all);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find("--trend needs --by year"), std::string::npos);
  }
}

// Text and CSV print what the report prints; JSON has the groups of the
// directories read: only "All" when no lot fit, none when none was read.
TEST_F(CloseoutReportTest, ABreakdownWithoutLotsPrintsWhatTheReportPrints) {
  ProgramRun result = run({"--start", "2010", "--end", "2012", "--by", "year", "--lots"});
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.out, "There were no lots that fit your criterea.\n");
  result = run({"--start", "2010", "--end", "2012", "--by", "year", "--lots", "--format", "csv"});
  EXPECT_EQ(result.status, 3);
  EXPECT_NE(result.out.find("\r\nMessage:,There were no lots that fit your criterea.\r\n"), std::string::npos);

  result = run({"--start", "2010", "--end", "2012", "--by", "year", "--lots", "--format", "json"});
  EXPECT_EQ(result.status, 3);
  const std::size_t groups = result.out.find("\"groups\": [\n      {\n        \"key\": \"All\",\n        \"lots_included\": 0,");
  EXPECT_NE(groups, std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("\"key\"", groups + 40), std::string::npos) << "a group besides All";
  EXPECT_NE(result.out.find("\n  \"lots\": []\n}\n"), std::string::npos);

  result = run({"--start", "", "--end", "2012", "--by", "year", "--format", "json"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("\"breakdown\": {\n    \"by\": \"year\",\n    \"groups\": []\n  }\n}\n"), std::string::npos)
      << result.out;
}

TEST_F(CloseoutReportTest, DefinitionsNeedNothingElse) {
  const ProgramRun result = run({"--definitions"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, definitions_text());
  EXPECT_EQ(result.err, "");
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
