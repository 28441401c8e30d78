// Breakdowns and lot lists as tables and in each format: rows and columns
// in their order, the "All" column the report's own texts, absent carcass
// percentages left out, text columns as wide as their widest entry, the
// CSV and JSON documents of the report with the tables after them.

#include "report/analysis_table.h"
#include "report/breakdown_table.h"
#include "report/lot_table.h"
#include "report/table_text.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compile_run.h"
#include "records/number_text.h"
#include "report/analysis_csv_renderer.h"
#include "report/analysis_json_renderer.h"
#include "report/analysis_text_renderer.h"
#include "report/csv_renderer.h"
#include "report/figure_definitions.h"
#include "report/json_renderer.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"
#include "support/temp_dir.h"
#include "support/varied_operation.h"

namespace closeout {
namespace {

// Gathers row r's cells from column 0 to the last, so a test can compare a whole row with one
// vector.
std::vector<std::string> row_of(const AnalysisTable& table, std::size_t r) {
  std::vector<std::string> row;
  for (std::size_t c = 0; c < table.columns(); ++c) row.emplace_back(table.cell(r, c));
  return row;
}

// Gathers column c from every row. In a breakdown, column 0 is the figure labels and the last
// column is "All".
std::vector<std::string> column_of(const AnalysisTable& table, std::size_t c) {
  std::vector<std::string> column;
  for (std::size_t r = 0; r < table.rows(); ++r) column.emplace_back(table.cell(r, c));
  return column;
}

// Cells fill the table row by row, three to a row. Widths count characters, not bytes: "Peña" is
// five bytes but four wide, so Name stays as wide as its heading. Number columns are padded on the
// left to their widest entry, as "7" under "Head In" shows. With the third argument true, headings
// wrap at spaces. Each column then shrinks to its widest word or cell: "1250" for Head In and
// "-12.50" for Return per Head. Empty cells are blank, and trailing blanks are not kept.
TEST(AnalysisTableTest, TextColumnsAsWideAsTheirWidestEntryHeadingsWrapped) {
  AnalysisTable table({"Name", "Head In", "Return per Head:"}, 1);
  for (const char* cell : {"Peña", "7", "-12.50", "B", "1250", "n/a"}) table.add_cell(cell);
  EXPECT_EQ(table_text_lines(table), (std::vector<std::string>{"Name  Head In  Return per Head:",
                                                               "Peña        7            -12.50",
                                                               "B        1250               n/a"}));
  AnalysisTable wrapping({"Name", "Head In", "Return per Head:"}, 1, true);
  for (const char* cell : {"Peña", "7", "-12.50", "", "1250", ""}) wrapping.add_cell(cell);
  EXPECT_EQ(table_text_lines(wrapping), (std::vector<std::string>{"Name  Head  Return",
                                                                  "        In     per",
                                                                  "             Head:",
                                                                  "Peña     7  -12.50",
                                                                  "      1250"}));
}

class AnalysisOutputTest : public ::testing::Test {
 protected:
  // Every test of this fixture reads one compile of the varied operation. It is written under a
  // temporary folder that stands as drive C:, with every analysis requested.
  AnalysisOutputTest() {
    test_support::write_varied_operation(drive_.path());
    CompileEnvironment env;
    env.drives.set('C', drive_.path());
    result_ = run_compile(test_support::varied_operation_criteria(), env, AnalysisRequest::everything());
  }

  test_support::TempDir drive_;
  CompileResult result_;
};

// The year breakdown has its label column, then 2003, 2004 and 2005, then All as column 4.
TEST_F(AnalysisOutputTest, ABreakdownHasARowPerFigureAndTheReportsTextsUnderAll) {
  const AnalysisTable table =
      breakdown_table(*result_.analysis.breakdown(GroupKey::year));
  EXPECT_EQ(table.header(), (std::vector<std::string>{"Year started", "2003", "2004", "2005", "All"}));
  std::vector<std::string> labels{"Lots Included:", "Head In:", "Head Sold:"};
  std::vector<std::string> all{std::to_string(result_.totals.lots_included), std::to_string(result_.totals.head_in),
                               single_text(result_.totals.head_sold)};
  // Labels run as the three counts, then each report figure in report order.
  for (const Figure& figure : figures_in_report_order(result_.figures)) {
    labels.emplace_back(figure.label());
    all.push_back(figure_text(figure));
  }
  // Two rows come after the report figures. The All column is compared with the report's own texts
  // only above those two rows, hence texts.end() - 2.
  labels.insert(labels.end(), {"Cost of Gain $/CWT:", "Breakeven incl. Purchase $/CWT:"});
  const std::vector<std::string> texts = column_of(table, 4);
  EXPECT_EQ(column_of(table, 0), labels);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.end() - 2), all);
  // The lots split 1, 4 and 2 over the years, and All is their sum, 7.
  EXPECT_EQ(row_of(table, 0), (std::vector<std::string>{"Lots Included:", "1", "4", "2", "7"}));
}

TEST_F(AnalysisOutputTest, ACarcassPercentageAbsentFromAGroupLeavesItsCellEmpty) {
  const AnalysisTable table =
      breakdown_table(*result_.analysis.breakdown(GroupKey::month));
  // D4 has no sales, so January is the first month column, column 1.
  ASSERT_EQ(table.header()[1], "January");  // D4 sold nothing
  std::size_t choice = 0;
  while (choice < table.rows() && table.cell(choice, 0) != "Percent Choice:") ++choice;
  ASSERT_LT(choice, table.rows());
  EXPECT_EQ(table.cell(choice, 1), "");
  EXPECT_NE(table.cell(choice, 3), "");  // March: D1 sold graded cattle

  // In JSON the figure is left out of January's figures.
  const std::string json = render_analysis_json(result_, GroupKey::month, false);
  // Cut the JSON between January's key and February's, so that the search below sees January's
  // figures alone. The ASSERT_LT makes sure the cut is not empty or reversed.
  const std::size_t january = json.find("\"key\": \"January\"");
  const std::size_t february = json.find("\"key\": \"February\"");
  ASSERT_LT(january, february);
  const std::string group = json.substr(january, february - january);
  // Every figure is there, those without graded head as not available.
  EXPECT_NE(group.find("\"id\": \"percent_choice\",\n"
                       "            \"label\": \"Percent Choice:\",\n"
                       "            \"value\": null,\n"
                       "            \"text\": \"n/a\""),
            std::string::npos)
      << group;
  // Each "label" key is one figure. January lists all 27, the same 27 that follow the 14 lot
  // columns of the lot list.
  std::size_t figures = 0;
  for (std::size_t at = group.find("\"label\""); at != std::string::npos; at = group.find("\"label\"", at + 1)) {
    ++figures;
  }
  EXPECT_EQ(figures, 27u);
}

TEST_F(AnalysisOutputTest, TheLotListNamesEachLotAndItsClasses) {
  // One row per lot, seven in all. Each row has 14 columns that place and class the lot, then one
  // column per figure.
  const AnalysisTable table = lot_table(result_.analysis.lots);
  ASSERT_EQ(table.rows(), 7u);
  EXPECT_EQ(table.columns(), 14 + 27u);
  // Row 2 is lot D3. The unmatched classes read "(none)", and the last three of the 14 are numbers
  // as the records give them.
  const std::vector<std::string> d3 = row_of(table, 2);
  EXPECT_EQ(std::vector<std::string>(d3.begin(), d3.begin() + 14),
            (std::vector<std::string>{"C:\\DEREZEZ", "4", "D3", "13/01/2005", "Dodge", "ODD", "(none)", "Bulls",
                                      "(none)", "(none)", "(none)", "50", "48.5", "5.5"}));
  // Age code "m" and breed factor 1.2.
  const std::vector<std::string> d2 = row_of(table, 1);
  // Column 2 is the lot name; columns 9 and 10 are age and breed, read from code "m" and factor
  // 1.2.
  EXPECT_EQ(std::vector<std::string>(d2.begin() + 2, d2.begin() + 3), std::vector<std::string>{"D2"});
  EXPECT_EQ(std::vector<std::string>(d2.begin() + 9, d2.begin() + 11), (std::vector<std::string>{"Mature", "Dairy"}));
}

TEST_F(AnalysisOutputTest, EachFormatIsTheReportsDocumentWithTheTablesAfter) {
  const std::string text = render_analysis_text(result_, GroupKey::year, true);
  const std::string heading = render_text(Report{heading_lines(result_)});
  // rfind(x, 0) == 0 is a prefix test: the text output opens with the report's heading and then
  // the breakdown.
  EXPECT_EQ(text.rfind(heading + "\nBreakdown: Year started\n\nYear started", 0), 0u) << text;
  EXPECT_NE(text.find("\nLot list: 7 lots\n\n"), std::string::npos);

  const std::string csv = render_analysis_csv(result_, GroupKey::year, true);
  // The CSV begins with the report's heading rows; "Breakdown by:" and the table rows follow, each
  // row ending in CRLF.
  EXPECT_EQ(csv.rfind(csv_heading_rows(result_) + "Breakdown by:,year\r\nYear started,2003,2004,2005,All\r\n", 0), 0u);
  EXPECT_NE(csv.find("\r\nLots:,7\r\nDirectory,Record,Lot,"), std::string::npos);

  std::string plain = render_json(result_);
  // Drop the closing "\n}\n", three characters. The breakdown and lots then join the same
  // top-level JSON object after a comma.
  plain.resize(plain.size() - 3);  // "\n}\n"
  const std::string json = render_analysis_json(result_, GroupKey::year, true);
  EXPECT_EQ(json.rfind(plain + ",\n  \"breakdown\": {\n    \"by\": \"year\",\n    \"groups\": [\n", 0), 0u);
  EXPECT_NE(json.find("\n  \"lots\": [\n    {\n      \"directory\": \"C:\\\\DEREZEZ\",\n      \"record\": 1,"),
            std::string::npos);
}

// In-weight classes are pounds a head: the tables say so; JSON keeps the
// classes' names, as the criteria name them.
TEST_F(AnalysisOutputTest, InWeightColumnsSayPounds) {
  const AnalysisTable table =
      breakdown_table(*result_.analysis.breakdown(GroupKey::in_weight));
  // In-weight class headings get " lb". Lots in no class go under "(none)", before All.
  EXPECT_EQ(table.header(), (std::vector<std::string>{"In-weight", "400 lb", "600 lb", "700 lb", "800 lb", "900 lb",
                                                      "1000 lb", "(none)", "All"}));
  const std::string text = render_analysis_text(result_, GroupKey::in_weight, false);
  EXPECT_NE(text.find("\nIn-weight  "), std::string::npos) << text;
  EXPECT_NE(text.find("  400 lb  "), std::string::npos) << text;
  EXPECT_NE(render_analysis_csv(result_, GroupKey::in_weight, false).find(",400 lb,600 lb,"), std::string::npos);
  // JSON keys keep the class as the criteria name it, "400", without the unit.
  EXPECT_NE(render_analysis_json(result_, GroupKey::in_weight, false).find("\"key\": \"400\","), std::string::npos);
}

// The definitions list the same labels, in the same order, as the tables show: the three counts
// and then every figure_table entry.
TEST(FigureDefinitionsTest, EveryFigureOfTheTablesIsDefined) {
  std::vector<std::string> defined;
  for (const FigureDefinition& definition : figure_definitions()) defined.emplace_back(definition.label);
  std::vector<std::string> shown{"Lots Included:", "Head In:", "Head Sold:"};
  for (const FigureDefinitionEntry& entry : figure_table()) shown.emplace_back(entry.label);
  EXPECT_EQ(defined, shown);
  const std::string page = definitions_text();
  for (const std::string& label : shown) EXPECT_NE(page.find(label), std::string::npos) << label;
  std::istringstream lines(page);
  // Each line of the definitions page holds at most 78 characters.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 78u) << line;
}

}  // namespace
}  // namespace closeout
