// Runs the real closeout-report program and checks what a user sees: the
// exit status, standard output and standard error.

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/report_command.h"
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
      {{"--start", "2003", "--end", ""}, 1, "end_year_missing"},
      {{"--start", "2003", "--end", "x"}, 2, "usage_error"},
      {{"--format", "json", "--start", "2003", "--bogus"}, 2, "usage_error"},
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
      {{"--start", "2003", "--end", "   "}, "Indicate a year to end the summary.\n"},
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
  // A table alone cannot hold the spread or the list beside it.
  for (const char* table : {"--spread", "--checks"}) {
    result = with({table, "--table-only"});
    EXPECT_EQ(result.status, 2) << table;
    EXPECT_NE(result.err.find("--table-only prints one table"), std::string::npos) << table;
  }
}

std::string without_spaces(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }), text.end());
  return text;
}

// The planned pen after the report. The three lots of the fixture gained
// nothing, so none is a look-alike; the published example's lot, alone in
// C:\PUB, projects its breakeven (82.61 $/cwt) and, sold at that, the
// purchase price (109 $/cwt) as the most to pay.
TEST_F(CloseoutReportTest, TheProjectionOfAPenInEveryFormat) {
  LotRecord published = closed_lot("PUBLISHED");
  published.purchase_weight = 58200;
  published.purchase_cost = record_writer::dollars(63438);
  published.head_days = 15000;
  published.gain = 61800;
  published.feed_cost = record_writer::dollars(35693.826);
  test_support::DataDirectoryFiles files;
  files.lots = {published};
  test_support::write_data_directory(drive_.path() / "PUB", files);
  const std::vector<std::string> pen{"--start", "2004", "--end", "2004", "--default-dir", "C:\\PUB",
                                     "--project", "head=120,weight=582,buy=109,sell=82.609855"};
  auto with = [&](std::vector<std::string> more) {
    more.insert(more.begin(), pen.begin(), pen.end());
    return run(more);
  };
  ProgramRun result = with({});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("Lot History Summary Report"), std::string::npos);
  EXPECT_NE(result.out.find("Look-alike lots: 1\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Too few look-alikes: the projection rests on 1 lot"), std::string::npos);
  EXPECT_EQ(row_after(result.out, "Projected", "Breakeven"),
            (std::vector<std::string>{"Breakeven", "$/CWT", "82.61", "82.61", "82.61", "82.61", "82.61", "82.61",
                                      "1"}));
  EXPECT_EQ(row_after(result.out, "Projected", "Most"),
            (std::vector<std::string>{"Most", "to", "Pay", "$/CWT", "109.00", "109.00", "109.00", "109.00",
                                      "109.00", "109.00", "1"}));
  // The grid's middle row is the sale price, its middle column the plan's cost of gain: break even.
  EXPECT_EQ(row_after(result.out, "Sale $/CWT", "82.61"),
            (std::vector<std::string>{"82.61", "35.69", "17.85", "0.00", "-17.85", "-35.69"}));

  const std::string csv = with({"--format", "csv"}).out;
  EXPECT_NE(csv.find("\nBreakeven $/CWT,82.61,82.61,82.61,82.61,82.61,82.61,1\r\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\nSale $/CWT,COG -10%,COG -5%,COG +0%,COG +5%,COG +10%\r\n"), std::string::npos);
  const std::string json = without_spaces(with({"--format", "json"}).out);
  EXPECT_NE(json.find("\"inputs\":{\"head\":120,\"weight\":582,\"buy\":109,\"sell\":82.609855,"
                      "\"target\":0,\"cog\":0}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"look_alikes\":1,"), std::string::npos);
  EXPECT_NE(json.find("\"share_profitable\":"), std::string::npos);
  EXPECT_NE(json.find("\"cog_changes\":[-10,-5,0,5,10]"), std::string::npos);

  // None of the fixture's three lots gained: all left out, every value n/a or null.
  result = run({"--start", "2004", "--end", "2004", "--project", "head=1,weight=600,buy=200,sell=180,cog=+10"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("Look-alike lots: 0; 3 lots left out (3 without ADG, 3 without cost of gain)\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("Projected profit above 0: n/a\n"), std::string::npos);
  EXPECT_NE(result.out.find("COG +0%  COG +5%  COG +10%  COG +15%  COG +20%"), std::string::npos);
  const std::string none = without_spaces(run({"--start", "2004", "--end", "2004", "--format", "json", "--project",
                                "head=1,weight=600,buy=200,sell=180"}).out);
  EXPECT_NE(none.find("\"left_out_without\":{\"adg\":3,\"days_fed\":0,\"death_percent\":0,"
                      "\"cost_of_gain\":3}"),
            std::string::npos)
      << none;
  EXPECT_NE(none.find("{\"id\":\"breakeven\",\"pooled\":null,\"lots\":0,\"p10\":null,"),
            std::string::npos);
  EXPECT_NE(none.find("\"share_profitable\":null"), std::string::npos);

  result = with({"--table-only"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("--table-only prints one table: not with --project"), std::string::npos);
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

// --definitions takes --format and --output as a report does, refuses what
// a report refuses, and says when it could not be written.
TEST_F(CloseoutReportTest, DefinitionsInEveryFormatToAFileOrFailing) {
  ProgramRun result = run({"--definitions", "--format", "json"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, definitions_json());
  for (const char* member : {"\"id\": \"return_per_head\"", "\"label\": \"Head In:\"", "\"decimals\": 2",
                             "\"unit\": ", "\"definition\": \""}) {
    EXPECT_NE(result.out.find(member), std::string::npos) << member;
  }
  const std::filesystem::path file = scratch_ / "definitions.csv";
  result = run({"--definitions", "--format", "csv", "--output", file.string()});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(file_text(file), definitions_csv());
  EXPECT_EQ(file_text(file).rfind("id,label,decimals,unit,on_report,definition\r\nlots_included,", 0), 0u);

  result = run({"--definitions", "--bogus"});
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  result = run({"--definitions", "--output", "/nonexistent/folder/definitions.txt"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err.rfind("closeout-report: cannot write /nonexistent/folder/definitions.txt", 0), 0u);
  if (std::filesystem::exists("/dev/full")) {
    const std::string to_full_disk = std::string(CLOSEOUT_REPORT_PROGRAM) + " --definitions >/dev/full";
    result = test_support::run_program({"/bin/sh", "-c", to_full_disk}, scratch_);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "closeout-report: the report could not be written to standard output\n");
  }
}

TEST_F(CloseoutReportTest, VersionFromTheBuild) {
  const ProgramRun result = run({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "closeout-report " CLOSEOUT_VERSION "\n");
}

// A script that asked for JSON gets a JSON document for a usage error too,
// on standard output as every other outcome; the message on standard error.
TEST_F(CloseoutReportTest, UsageErrorsInJson) {
  const std::string lot_file = (drive_.path() / "DEREZEZ" / kLotFileName).string();
  std::string lot_file_in_json;  // Windows' backslashes escaped
  for (const char c : lot_file) lot_file_in_json += c == '\\' ? std::string("\\\\") : std::string(1, c);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--start", "2014.5", "--end", "2023", "--format=json"},
       "--start is a year in digits (2014, or 14 for 2014), not \\\"2014.5\\\""},
      {{"--format", "json", "--lots", "--lots"}, "--lots is given twice"},
      {{"--start", "2003", "--end", "2005", "--format", "json", "--output", lot_file},
       "--output " + lot_file_in_json + " is a data file of the run; it is not written"},
  };
  for (const Case& c : cases) {
    const ProgramRun result = run(c.args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "{\n  \"outcome\": \"usage_error\",\n  \"message\": \"" + c.message + "\"\n}\n");
    EXPECT_EQ(result.err.rfind("closeout-report: ", 0), 0u) << result.err;
  }
  const ProgramRun text = run({"--start", "2014.5", "--end", "2023"});
  EXPECT_EQ(text.status, 2);
  EXPECT_EQ(text.out, "");
}

TEST_F(CloseoutReportTest, AFileWhereAFolderShouldBeIsSaidSo) {
  record_writer::write_bytes(drive_.path() / "plain.txt", std::vector<std::uint8_t>{'x'});
  const ProgramRun result = run({"--start", "2003", "--end", "2005", "--dir", "C:\\plain.txt", "--dir", "C:\\GONE"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.err.find("Not read: C:\\PLAIN.TXT (is a file, not a folder)\n"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("Not read: C:\\GONE (not found)\n"), std::string::npos) << result.err;
}

// A lot file cut short: its whole records are read as always, and the
// report, standard error and JSON say so.
TEST_F(CloseoutReportTest, ADataFileEndingInAPartialRecordIsNoted) {
  test_support::DataDirectoryFiles pen;
  pen.lots = {closed_lot("P1"), closed_lot("P2"), closed_lot("P3")};
  test_support::write_data_directory(drive_.path() / "PEN2", pen);
  std::filesystem::resize_file(drive_.path() / "PEN2" / kLotFileName, 2 * kLotRecordLength + 100);
  const std::string note =
      "Note: C:\\PEN2\\LOTFILE.YBX ends in a partial record; the 2 whole records before it were read";

  ProgramRun result = run({"--start", "2003", "--end", "2005", "--dir", "c:\\pen2"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, note + "\n");
  EXPECT_NE(result.out.find("\n" + std::string(14, ' ') + note + "\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\n" + std::string(19, ' ') + " 5\n"), std::string::npos) << "3 + 2 lots";
  result = run({"--start", "2003", "--end", "2005", "--dir", "c:\\pen2", "--format", "json"});
  EXPECT_NE(result.out.find("\"notices\": [\n    \"Note: C:\\\\PEN2\\\\LOTFILE.YBX ends in a partial record;"),
            std::string::npos)
      << result.out;
  result = run({"--start", "2003", "--end", "2005", "--dir", "c:\\pen2", "--format", "csv"});
  EXPECT_NE(result.out.find("\r\nNote:,C:\\PEN2\\LOTFILE.YBX ends in a partial record; the 2 whole records"),
            std::string::npos)
      << result.out;
}

// --strict: what a script would otherwise miss exits 4; other statuses stay.
TEST_F(CloseoutReportTest, StrictExitsFourWhenAnythingWasLeftOut) {
  test_support::DataDirectoryFiles cut;
  cut.lots = {closed_lot("P1"), closed_lot("P2")};
  test_support::write_data_directory(drive_.path() / "CUT", cut);
  std::filesystem::resize_file(drive_.path() / "CUT" / kLotFileName, kLotRecordLength + 1);
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"--start", "2003", "--end", "2005"}, 0},
      {{"--start", "2003", "--end", "2005", "--dir", "C:\\GONE"}, 4},
      {{"--start", "2003", "--end", "2005", "--dir", "C:\\DEREZEZ"}, 4},  // listed twice
      {{"--start", "2003", "--end", "2005", "--ref-feed", "corn"}, 4},    // no ration names it
      {{"--start", "2004", "--end", "2003"}, 4},                          // the end before the start
      {{"--start", "2003", "--end", "2005", "--dir", "C:\\CUT"}, 4},      // a partial record
      {{"--start", "2003", "--end", "2005", "--dir", "C:\\GONE", "--lots"}, 4},
      {{"--start", "2010", "--end", "2012", "--dir", "C:\\GONE"}, 3},     // no lots stays no lots
      {{"--start", "", "--end", "2012"}, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    const ProgramRun plain = run(args);
    args.push_back("--strict");
    const ProgramRun strict = run(args);
    EXPECT_EQ(strict.status, c.status) << args[3] << ' ' << args.size();
    EXPECT_EQ(plain.status, c.status == 4 ? 0 : c.status);
    EXPECT_EQ(strict.out, plain.out) << "--strict changes the exit status alone";
  }
}

// Yards C:\YARD01 .. C:\YARDnn, each with lots of its own sizes and
// whole-dollar costs, so that sums of their runs are exact.
class ManyYardsTest : public CloseoutReportTest {
 protected:
  static std::string yard(int i) { return std::string("C:\\YARD") + (i < 10 ? "0" : "") + std::to_string(i); }

  void write_yards(int count) {
    for (int i = 1; i <= count; ++i) {
      test_support::DataDirectoryFiles files;
      for (int k = 0; k <= i % 3; ++k) {
        LotRecord lot = closed_lot("Y" + std::to_string(i) + "L" + std::to_string(k));
        lot.head_in = static_cast<float>(20 + i + k);
        lot.sold_count_1 = static_cast<float>(19 + i);
        lot.purchase_cost = (1000LL * i + 7 * k) * 10000;
        lot.income = (1500LL * i + 11 * k) * 10000;
        lot.feed_cost = (300LL + i) * 10000;
        files.lots.push_back(lot);
      }
      test_support::write_data_directory(drive_.path() / yard(i).substr(3), files);
    }
  }

  std::filesystem::path list_file(const std::string& text, const std::string& name = "yards.txt") {
    const std::filesystem::path file = scratch_ / name;
    record_writer::write_bytes(file, std::vector<std::uint8_t>(text.begin(), text.end()));
    return file;
  }
};

// The one number after `"key": ` in the run totals of a JSON document.
double json_total(const std::string& json, const std::string& key) {
  const std::size_t at = json.find("\"" + key + "\": ", json.find("\"totals\": {"));
  return at == std::string::npos ? -1 : std::stod(json.substr(at + key.size() + 4));
}

// A list file gives the report of the same --dir options bit for bit: the
// same boxes read in the same order, with the same reasons for those not read.
TEST_F(ManyYardsTest, AListFileIsTheSameAsItsDirOptions) {
  write_yards(12);
  // Relative texts, one listed twice, one not found, and a blank box that
  // only a --dir can give: sixteen in all.
  const std::vector<std::string> entries = {yard(1), yard(2), "YARD03", yard(4),  yard(5),  "\\YARD06",
                                            yard(7), yard(8), yard(9),  yard(10), yard(2),  "C:\\GONE",
                                            yard(11), yard(12), "..\\YARD01", " c:\\yard05 "};
  std::vector<std::string> dirs{"--start", "2003", "--end", "2005"};
  std::string list = "\xEF\xBB\xBF# sixteen yards\r\n";
  for (const std::string& entry : entries) {
    dirs.insert(dirs.end(), {"--dir", entry});
    list += entry + "\r\n\r\n";
  }
  const std::filesystem::path file = list_file(list);
  for (const char* format : {"text", "json", "csv"}) {
    std::vector<std::string> by_dir = dirs;
    by_dir.insert(by_dir.end(), {"--format", format});
    const ProgramRun expected = run(by_dir);
    EXPECT_EQ(expected.status, 0);
    EXPECT_NE(expected.err.find("Not read: C:\\YARD02 (listed twice)"), std::string::npos) << expected.err;
    const ProgramRun listed =
        run({"--start", "2003", "--end", "2005", "--dirs-from", file.string(), "--format", format});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, expected.out) << format;
    EXPECT_EQ(listed.err, expected.err) << format;
    // --dir options first, then the list's lines.
    std::vector<std::string> half{"--start", "2003", "--end", "2005", "--format", format};
    std::string rest;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (i < 7) half.insert(half.end(), {"--dir", entries[i]});
      else rest += entries[i] + "\n";
    }
    half.insert(half.end(), {"--dirs-from", list_file(rest, "rest.txt").string()});
    EXPECT_EQ(run(half).out, expected.out) << format;
  }
}

// Forty yards in one run: the head counts and the currency totals are the
// sums of each yard's own run, and of the default directory's.
TEST_F(ManyYardsTest, FortyYardsAddUpToTheirOwnRuns) {
  constexpr int kYards = 40;
  write_yards(kYards);
  std::string list;
  for (int i = 1; i <= kYards; ++i) list += yard(i) + "\n";
  const ProgramRun all = run({"--start", "2003", "--end", "2005", "--dirs-from", list_file(list).string(),
                              "--format", "json", "--strict"});
  ASSERT_EQ(all.status, 0) << all.err;
  const char* keys[] = {"lots_included", "head_in", "head_sold", "purchase_cost", "income", "feed_cost",
                        "lot_cost_total"};
  std::map<std::string, double> sums;
  for (int i = 0; i <= kYards; ++i) {
    const std::string home = i == 0 ? "C:\\DEREZEZ" : yard(i);
    const ProgramRun own = run({"--start", "2003", "--end", "2005", "--default-dir", home, "--format", "json"});
    ASSERT_EQ(own.status, 0) << home;
    for (const char* key : keys) sums[key] += json_total(own.out, key);
  }
  for (const char* key : keys) EXPECT_EQ(json_total(all.out, key), sums[key]) << key;
  EXPECT_EQ(json_total(all.out, "lots_included"), 3 + 13 * 1 + 14 * 2 + 13 * 3) << "3 home lots, 1 to 3 a yard";
  EXPECT_NE(all.out.find("\"box\": 40,\n      \"text\": \"C:\\\\DEREZEZ\""), std::string::npos)
      << "the default directory is the box after the last";
}

TEST_F(ManyYardsTest, AListThatCannotBeReadFailsTheRun) {
  write_yards(1);
  struct Case {
    std::string list;  // empty: a file that is not there
    std::string err;
  };
  const std::string missing = (scratch_ / "none.txt").string();
  ProgramRun result = run({"--start", "2003", "--end", "2005", "--dirs-from", missing});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "closeout-report: --dirs-from " + missing + " could not be read: No such file or directory\n");
  const std::filesystem::path file = list_file("C:\\YARD01\nC:\\\xFF\n");
  result = run({"--start", "2003", "--end", "2005", "--dirs-from", file.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "closeout-report: --dirs-from " + file.string() + ": line 2 is not UTF-8 text\n");
  result = run({"--start", "2003", "--end", "2005", "--dirs-from", scratch_.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("is a folder, not a list of directories"), std::string::npos);
}

// "-" reads the list from standard input.
TEST_F(ManyYardsTest, AListOnStandardInput) {
  write_yards(2);
  CompileEnvironment env;
  std::istringstream in("C:\\YARD01\n# and\nC:\\YARD02\n");
  std::ostringstream from_input, by_dir, err;
  const std::vector<std::string> common{"--drive", "C=" + drive_.path().string(), "--start", "2003", "--end", "2005"};
  std::vector<std::string> args = common;
  args.insert(args.end(), {"--dirs-from", "-"});
  EXPECT_EQ(run_report_command(args, env, in, from_input, err), 0) << err.str();
  args = common;
  args.insert(args.end(), {"--dir", "C:\\YARD01", "--dir", "C:\\YARD02"});
  EXPECT_EQ(run_report_command(args, env, by_dir, err), 0);
  EXPECT_EQ(from_input.str(), by_dir.str());
  EXPECT_NE(by_dir.str().find("\n" + std::string(19, ' ') + " 8\n"), std::string::npos) << "3 + 2 + 3 lots";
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
