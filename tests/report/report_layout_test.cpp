/*
 * Checks the text report's layout end to end. The fixture writes record files into a data
 * directory on a temporary drive, runs the compile over it, lays the result out with
 * lay_out_report and renders lines. The tests compare those lines column by column. Each expected
 * line is built with at(), so a text's starting column reads straight from the test. Two further
 * tests look below the layout: one at the order of figures for the report, the other at the report
 * rows against the figure table.
 */
#include "report/report_layout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compile_run.h"
#include "support/data_directory_writer.h"
#include "support/drive_environment.h"
#include "report/text_renderer.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::closed_lot;
using test_support::DataDirectoryFiles;

// Spaces up to the column, then the text.
std::string at(int column, const std::string& text) { return std::string(column - 1, ' ') + text; }

// Runs the compile over a default directory C:\DEREZEZ holding `files` and
// renders the report as text lines.
class ReportLayoutTest : public ::testing::Test {
 protected:
  // Every run covers 2003 to 2005 unless a test changes the criteria before calling report_lines.
  ReportLayoutTest() {
    env_ = test_support::drive_environment(drive_.path());
    criteria_.start_year = "2003";
    criteria_.end_year = "2005";
  }
  // Writes the files under DEREZEZ on the temporary drive, then compiles and renders. The result
  // is kept in result_, so a test can change it and lay it out again without a new compile.
  std::vector<std::string> report_lines(const DataDirectoryFiles& files) {
    test_support::write_data_directory(drive_.path() / "DEREZEZ", files);
    result_ = run_compile(criteria_, env_);
    EXPECT_EQ(result_.outcome, RunOutcome::report);
    return render_text_lines(lay_out_report(result_));
  }
  // Three lots, 250 head in, 247.5 head sold.
  static DataDirectoryFiles three_lots() {
    DataDirectoryFiles files;
    files.lots = {closed_lot("A"), closed_lot("B"), closed_lot("C")};
    files.lots[0].head_in = 100;
    files.lots[1].head_in = 100;
    files.lots[2].head_in = 50;
    files.lots[0].sold_count_1 = 99.5f;
    files.lots[1].sold_count_2 = 98;
    files.lots[2].sold_count_1 = 50;
    // Head in is 100 + 100 + 50 = 250 and head sold is 99.5 + 98 + 50 = 247.5. Only lot A has a
    // purchase: 50000 dollars over 250 head gives 200.00 per head, over 600 CWT gives 83.33, and
    // 60000 lb over 250 head gives 240.
    files.lots[0].purchase_cost = record_writer::dollars(50000);
    files.lots[0].purchase_weight = 60000;
    return files;
  }

  test_support::TempDir drive_;
  CompileEnvironment env_;
  Criteria criteria_;
  CompileResult result_;
};

TEST_F(ReportLayoutTest, HeadingWithOperatorAndPhone) {
  DataDirectoryFiles files = three_lots();
  files.operator_record = OperatorRecord{"Prairie Feeders", "Box 12", "5551234567", "Dodge City", "KS 67801"};
  criteria_.start_year = "2004";
  criteria_.end_year = "2003";  // shown as typed; the run used 2004 to 2004
  files.lots[0].start_date = "01/01/2004";
  std::vector<std::string> lines = report_lines(files);
  // 35 lines, with no percentage lines and no notices; the first four lines are blank.
  ASSERT_EQ(lines.size(), 35u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[i], "");
  // The right-hand block starts at column 65: 14 spaces, 12 characters of title and 38 spaces make
  // 64.
  EXPECT_EQ(lines[4], at(15, "ZEB Yardkeep") + std::string(38, ' ') + "Prairie Feeders");
  EXPECT_EQ(lines[5], at(15, "  Lot History Summary Report") + std::string(22, ' ') + "Box 12");
  EXPECT_EQ(lines[6], at(65, "Dodge City"));
  EXPECT_EQ(lines[7], at(15, "For Years:  2004 - 2003") + std::string(27, ' ') + "KS 67801");
  EXPECT_EQ(lines[8], at(65, "(555) 123 - 4567"));
  EXPECT_EQ(lines[9], at(15, std::string(76, '_')));
  EXPECT_EQ(lines[10], at(15, "Sort Criterea"));
  EXPECT_EQ(lines[11], at(15, "Lots Included:") + std::string(16, ' ') + "Origin:" + std::string(23, ' ') + "Facility:");
}

TEST_F(ReportLayoutTest, OperatorFileWithoutRecordOnePrintsBlankFieldsAndThePunctuation) {
  std::vector<std::string> lines = report_lines(three_lots());
  EXPECT_EQ(lines[4], at(15, "ZEB Yardkeep"));
  // With no operator record, the blank fields still go through the phone pattern, so its brackets
  // and dash are printed.
  EXPECT_EQ(lines[8], at(65, "(   )     -"));
  // The missing record raises no notice.
  EXPECT_TRUE(result_.notices.empty());
}

TEST_F(ReportLayoutTest, CountsAndFigureColumns) {
  criteria_.age_started = "Yearling";
  criteria_.breed_type = "Beef";
  criteria_.gender = "Steers";
  criteria_.month_started = "March";
  criteria_.reference_feed = " corn";
  DataDirectoryFiles files = three_lots();
  // The leading space is kept on the report as typed, yet the feed still matches the ration CORN
  // with no notice line. Together with the later test, this shows that matching ignores case and
  // surrounding spaces.
  files.rations = {RationRecord{"CORN", 56}};
  std::vector<std::string> lines = report_lines(files);
  ASSERT_EQ(lines.size(), 35u);  // line 24 empty, lines 25 and 26 absent
  // Lots included is a whole value: a space where a minus would go, then the count. The trailing
  // space is trimmed at the line's end.
  EXPECT_EQ(lines[12], at(20, " 3"));
  EXPECT_EQ(lines[14], at(20, "Yearling") + std::string(22, ' ') + "Beef" + std::string(26, ' ') + "Steers");
  EXPECT_EQ(lines[16], at(20, "") + std::string(30, ' ') + "March" + std::string(25, ' ') + " corn");
  // Labels start at columns 15 and 45, values at 30 and 70. Head In: ends at column 22, and 7
  // spaces reach 30; the value text carries item_text's leading and trailing spaces.
  EXPECT_EQ(lines[19], at(15, "Head In:") + std::string(7, ' ') + " 250 " + std::string(10, ' ') +
                           "Purchase $/Head:" + std::string(9, ' ') + "200.00");
  EXPECT_EQ(lines[20], at(15, "Head Sold:") + std::string(5, ' ') + " 247.5 " + std::string(8, ' ') +
                           "Purchase $/CWT:" + std::string(10, ' ') + "83.33");
  EXPECT_EQ(lines[21], at(15, "Death %:") + std::string(7, ' ') + "0.0" + std::string(12, ' ') +
                           "Purchase Wt./ Head:" + std::string(6, ' ') + "240");
  EXPECT_EQ(lines[23], "");
  EXPECT_EQ(lines[24], at(15, "(Deads/Realizers In)"));
  // Nothing here has gain or head days, so ADG and feed cost per CWT gain are both n/a.
  EXPECT_EQ(lines[25], at(15, "ADG (lbs/day):") + std::string(1, ' ') + "n/a" + std::string(12, ' ') +
                           "Feed $/CWT Gain:" + std::string(9, ' ') + "n/a");
  EXPECT_EQ(lines[29], "");
  EXPECT_EQ(lines[30], at(15, "Ref. Feed:") + std::string(5, ' ') + " corn" + std::string(10, ' ') +
                           "Vet-Med Cost/ Hd.-in:" + std::string(4, ' ') + "0.00");
  // Only the left half is compared: 14 spaces, Tons Used, 6 spaces and 0.00 make 33 characters.
  EXPECT_EQ(lines[31].substr(0, 33), at(15, "Tons Used") + std::string(6, ' ') + "0.00");
  // There are no sales, so the return is -100.00. The label ends at column 68 and the figure
  // follows with a space, putting the minus at column 70 like the other figures.
  EXPECT_EQ(lines[34], at(45, "Return on Investment(%):") + " -100.00");
}

TEST_F(ReportLayoutTest, PercentLinesFollowTheGradedHead) {
  DataDirectoryFiles files = three_lots();
  MarketRecord sale = test_support::sale("A", 10, 1200);
  // The YG line goes in just before the Deads note and pushes the note one line down, while the
  // blank line above it stays.
  sale.yield_grade_count = {0, 0, 0, 2, 0, 1, 1};
  files.market = {sale};
  std::vector<std::string> lines = report_lines(files);
  EXPECT_EQ(lines[23], "");
  EXPECT_EQ(lines[24], at(45, "Percent YG 4 & 5:") + std::string(8, ' ') + "50.0");
  EXPECT_EQ(lines[25], at(15, "(Deads/Realizers In)"));

  // With quality grades and a dressing fraction as well, the lines come in the order Choice, YG,
  // Dress, and the first takes the blank line's place.
  files.market[0].quality_grade_count = {20, 10, 10, 0};
  files.market[0].dressing_fraction = 0.625f;
  files.market[0].carcass_head_count = {8, 0, 0};
  lines = report_lines(files);
  EXPECT_EQ(lines[23], at(45, "Percent Choice:") + std::string(10, ' ') + "75.0");
  EXPECT_EQ(lines[24], at(45, "Percent YG 4 & 5:") + std::string(8, ' ') + "50.0");
  EXPECT_EQ(lines[25], at(45, "Percent Dress:") + std::string(11, ' ') + "62.5");
  EXPECT_EQ(lines[26], at(15, "(Deads/Realizers In)"));
}

TEST_F(ReportLayoutTest, DirectoriesNotReadAreListedAfterTheLastLine) {
  // Box 4 is listed before box 2, so further boxes are visited from the last. The lower-case entry
  // is shown upper-cased, and the default directory named again is refused as listed twice.
  criteria_.further_directories[4] = "c:\\gone";
  criteria_.further_directories[2] = "C:\\DEREZEZ";
  std::vector<std::string> lines = report_lines(three_lots());
  // 35 report lines, then a blank line, then one line per directory not read.
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(lines[34], at(45, "Return on Investment(%):") + " -100.00");
  EXPECT_EQ(lines[35], "");
  EXPECT_EQ(lines[36], at(15, "Not read: C:\\GONE (not found)"));
  EXPECT_EQ(lines[37], at(15, "Not read: C:\\DEREZEZ (listed twice)"));
}

TEST_F(ReportLayoutTest, ChoicesShowAsTheChoiceAndEntriesAsValidText) {
  criteria_.gender = "  steers";
  // A choice entry is matched ignoring case and spaces and is shown as the choice's own name, here
  // at column 80.
  EXPECT_EQ(report_lines(three_lots())[14], at(80, "Steers"));
  result_.criteria.origin = "Bad\xFF\tbyte";  // an invalid byte and a tab, as an argument may hold
  // Laid out again from the changed criteria, without compiling.
  const std::vector<std::string> lines = render_text_lines(lay_out_report(result_));
  // Origin goes to column 50: 19 spaces, " 3" and 28 spaces. The bad byte and the tab each become
  // a replacement character during layout, so the renderer's control-character rule never turns
  // the tab into a space.
  EXPECT_EQ(lines[12], at(20, " 3") + std::string(28, ' ') + "Bad\xEF\xBF\xBD\xEF\xBF\xBD" "byte");
}

// A reference feed that no ration file names: the figures stay at their
// no-feed values and a line says so, before the directories not read.
TEST_F(ReportLayoutTest, AReferenceFeedThatNoRationNamesIsToldAfterTheFigures) {
  criteria_.reference_feed = " cron ";
  criteria_.further_directories[0] = "C:\\GONE";
  DataDirectoryFiles files = three_lots();
  files.rations = {RationRecord{"corn", 56}};
  std::vector<std::string> lines = report_lines(files);
  // After a blank line come one notice line and one directory line: 35 + 3.
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(lines[35], "");
  // The notice quotes the feed trimmed, and it comes before the directories not read.
  EXPECT_EQ(lines[36], at(15, "Ref. feed \"cron\": no ration of that name in the directories read"));
  EXPECT_EQ(lines[37], at(15, "Not read: C:\\GONE (not found)"));
  // The same text is kept in the result's notices.
  EXPECT_EQ(result_.notices.front(), "Ref. feed \"cron\": no ration of that name in the directories read");

  criteria_.reference_feed = "CORN";
  // With the feed found, the notice goes away, leaving 35 + blank + directory line = 37.
  EXPECT_EQ(report_lines(files).size(), 37u);
}

TEST_F(ReportLayoutTest, RecordTextsAreShownAsUtf8) {
  DataDirectoryFiles files = three_lots();
  files.operator_record = OperatorRecord{"Ranch \xC9toile", "", "", "", ""};  // Windows-1252 E acute
  std::vector<std::string> lines = report_lines(files);
  // The record's single-byte text is converted to UTF-8 before layout.
  EXPECT_EQ(lines[4], at(15, "ZEB Yardkeep") + std::string(38, ' ') + "Ranch \xC3\x89toile");
}

TEST(FigureOrderTest, ReportOrderHoldsOnlyThePercentagesPresent) {
  RunTotals t;
  t.head_in = 100;
  t.purchase_cost = 50000LL * 10000;
  t.purchase_weight = 60000;
  t.gain = 36000;
  // Yield-graded head is present, but there is no quality-graded or dressed head, so only the YG
  // percentage is in the order, giving 23 figures.
  t.yield_graded_head = 4;
  const std::vector<Figure> order = figures_in_report_order(prepare_figures(&t, 0.12));
  ASSERT_EQ(order.size(), 23u);
  EXPECT_EQ(order.front().label(), "Purchase $/Head:");
  EXPECT_EQ(order[6].label(), "Percent YG 4 & 5:");
  EXPECT_EQ(order.back().label(), "Return on Investment(%):");
}

// The report's rows give every figure the table puts on the report page a
// place, once, in the table's order, and no other figure.
TEST(ReportRowsTest, EveryReportFigureOfTheTableHasItsPlace) {
  std::vector<FigureId> on_report;
  // Collects, in table order, the ids the table marks for the report page.
  for (const FigureDefinitionEntry& entry : figure_table()) {
    if (entry.on_report) on_report.push_back(entry.id);
  }
  EXPECT_EQ(report_figure_places(), on_report);
}

}  // namespace
}  // namespace closeout
