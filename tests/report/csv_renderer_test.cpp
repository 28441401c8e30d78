/*
 * render_csv turns a hand-built CompileResult into label,value rows ended by CRLF, in report
 * order. csv_row quotes a field only when it holds a comma, a quote, a CR or an LF, or has a space
 * at either end.
 */
#include "report/csv_renderer.h"

#include <string>

#include <gtest/gtest.h>

namespace closeout {
namespace {

CompileResult sample_result(const Criteria& criteria) {
  CompileResult result;
  result.outcome = RunOutcome::report;
  result.criteria = criteria;
  result.operator_record = OperatorRecord{"Prairie Feeders", "Box 12", "5551234567", "Dodge City", "KS 67801"};
  result.totals.lots_included = 3;
  result.totals.head_in = 250;
  result.totals.head_sold = 247.5f;
  RunTotals totals = result.totals;
  result.figures = prepare_figures(&totals, 0.12);
  DirectoryVisit missing;
  missing.text = "C:\\GONE";
  result.directories = {missing};
  return result;
}

TEST(CsvRendererTest, LabelValueRowsInReportOrder) {
  Criteria criteria;
  criteria.start_year = "2003";
  criteria.end_year = "2005";
  criteria.reference_feed = "corn";
  // Criteria left unset give empty values. The ten phone digits come out as "(555) 123 - 4567".
  const std::string csv = render_csv(sample_result(criteria));
  EXPECT_EQ(csv.substr(0, csv.find("Purchase $/CWT:")),
            "label,value\r\n"
            "Report:,Lot History Summary Report\r\n"
            "Operator:,Prairie Feeders\r\n"
            "Address:,Box 12\r\n"
            "Address:,Dodge City\r\n"
            "Address:,KS 67801\r\n"
            "Phone:,(555) 123 - 4567\r\n"
            "For Years:,2003 - 2005\r\n"
            "Origin:,\r\n"
            "Facility:,\r\n"
            "Age Started:,\r\n"
            "Breed Type:,\r\n"
            "Gender:,\r\n"
            "In Weight:,\r\n"
            "Month Started:,\r\n"
            "Diet Roughage %:,12\r\n"
            "Ref. Feed:,corn\r\n"
            "Lots Included:,3\r\n"
            "Head In:,250\r\n"
            "Head Sold:,247.5\r\n"
            "Purchase $/Head:,0.00\r\n");
  // With no lot records behind the totals, ADG and corn equivalent read "n/a".
  EXPECT_NE(csv.find("\r\nADG (lbs/day):,n/a\r\n"), std::string::npos);
  EXPECT_NE(csv.find("\r\n#2 Corn Equiv. (bu/hd):,n/a\r\n"), std::string::npos);
  EXPECT_NE(csv.find("\r\nNot read:,C:\\GONE (not found)\r\n"), std::string::npos);
}

TEST(CsvRendererTest, QuotesFieldsThatASpreadsheetWouldSplit) {
  Criteria criteria;
  criteria.start_year = "2003,\"x\"";
  criteria.end_year = " 2005";
  const std::string csv = render_csv(sample_result(criteria));
  // The comma and the quotes make the whole field quoted, with each inner quote doubled. The end
  // year's leading space follows " - ", giving two spaces.
  EXPECT_NE(csv.find("For Years:,\"2003,\"\"x\"\" -  2005\"\r\n"), std::string::npos);
}

// Each reason to quote on its own, so that no other reason in the same field
// hides a lost one: a comma, a quote, a CR, an LF, a space at either end.
TEST(CsvRendererTest, EachReasonToQuoteOnItsOwn) {
  struct Case {
    const char* field;
    const char* row;
  };
  const Case cases[] = {
      {"Smith, TX", "Origin:,\"Smith, TX\"\r\n"},
      {"6\" steers", "Origin:,\"6\"\" steers\"\r\n"},
      {"A\rB", "Origin:,\"A\rB\"\r\n"},
      {"A\nB", "Origin:,\"A\nB\"\r\n"},
      {" Smith", "Origin:,\" Smith\"\r\n"},
      {"Smith ", "Origin:,\"Smith \"\r\n"},
      {"Smith TX", "Origin:,Smith TX\r\n"},  // a space inside is no reason
      {"", "Origin:,\r\n"},
  };
  // csv_row joins the fields with commas and ends the row with CRLF.
  for (const Case& c : cases) EXPECT_EQ(csv_row({"Origin:", c.field}), c.row);
}

}  // namespace
}  // namespace closeout
