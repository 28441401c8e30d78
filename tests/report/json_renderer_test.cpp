/*
 * Checks the JSON output at three levels. JsonWriter is checked for escaping, number formatting
 * and two-space nesting. render_json is checked on a whole CompileResult: operator, criteria,
 * totals, figures and directory visits. render_analysis_json is checked on its lot list, which
 * must match, lot by lot, what each lot renders alone. Most assertions search for exact fragments,
 * so each expected string fixes the indentation depth and key order as well as the values. Each
 * test builds its CompileResult by hand instead of running a compile.
 */
#include "report/json_renderer.h"

#include <string>

#include <gtest/gtest.h>

#include "compile/group_figures.h"
#include "report/analysis_json_renderer.h"
#include "report/json_writer.h"

namespace closeout {
namespace {

// A plain substring test. The expected fragments include newlines and indentation, so a change in
// nesting depth makes them fail.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(JsonWriterTest, EscapesTextsAndReplacesBadUtf8) {
  JsonWriter json;
  json.begin_array().string("a\"b\\c\n\x01").string("\xC3\xA9").string("bad \xFF\xC3").string("\xED\xA0\x80").end_array();
  EXPECT_EQ(json.text(),
            "[\n  \"a\\\"b\\\\c\\n\\u0001\",\n  \"\xC3\xA9\",\n  \"bad \xEF\xBF\xBD\xEF\xBF\xBD\",\n"
            "  \"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"\n]\n");
}

// Every byte below 0x20 must be escaped for the document to be valid; the
// space is the first byte written as it is.
TEST(JsonWriterTest, EveryControlByteIsEscaped) {
  const char* const escaped[] = {
      "\\u0000", "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006", "\\u0007",
      "\\u0008", "\\t",     "\\n",     "\\u000b", "\\u000c", "\\r",     "\\u000e", "\\u000f",
      "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014", "\\u0015", "\\u0016", "\\u0017",
      "\\u0018", "\\u0019", "\\u001a", "\\u001b", "\\u001c", "\\u001d", "\\u001e", "\\u001f",
      " "};
  for (int byte = 0; byte <= 0x20; ++byte) {
    JsonWriter json;
    json.string(std::string(1, static_cast<char>(byte)));
    // Even a lone string at top level ends with a newline.
    EXPECT_EQ(json.text(), std::string("\"") + escaped[byte] + "\"\n") << "byte " << byte;
  }
}

TEST(JsonWriterTest, NumbersAndNesting) {
  JsonWriter json;
  json.begin_object();
  // Doubles are written with enough digits to read back the same value. The float 0.1f prints as
  // 0.1, so floats are formatted at float precision, not widened. Infinity has no JSON form and
  // becomes null.
  json.key("d").number(83.33333333333333);
  json.key("f").number(0.1f);
  json.key("i").number(std::int64_t{-7});
  json.key("inf").number(1.0 / 0.0);
  json.key("empty").begin_array().end_array();
  json.key("b").boolean(true);
  json.end_object();
  EXPECT_EQ(json.text(),
            "{\n  \"d\": 83.33333333333333,\n  \"f\": 0.1,\n  \"i\": -7,\n  \"inf\": null,\n  \"empty\": [],\n"
            "  \"b\": true\n}\n");
}

TEST(JsonRendererTest, CriteriaTotalsFiguresAndDirectories) {
  CompileResult result;
  result.outcome = RunOutcome::report;
  result.totals.head_in = 100;
  // Purchase cost is held in ten-thousandths: 50000 * 10000 renders as 50000. With 60000 lb
  // bought, the per-CWT figure is 50000 / 600 = 83.333..., written as the full double in value and
  // to two places in text.
  result.totals.purchase_cost = 50000LL * 10000;
  result.totals.purchase_weight = 60000;
  RunTotals totals = result.totals;
  // prepare_figures gets a copy of the totals, so whatever it does through the pointer leaves
  // result.totals as set above.
  result.figures = prepare_figures(&totals, 0.12);
  DirectoryVisit read;
  read.box = 16;
  read.text = "C:\\DEREZEZ";
  read.path = "/home/x/DEREZEZ";
  read.read = true;
  read.lots_included = 1;
  DirectoryVisit gone;
  gone.box = 3;
  gone.text = "C:\\GONE";
  gone.detail = "no folder GONE";
  result.directories = {read, gone};
  result.criteria.start_year = "2003";
  result.criteria.further_directories[0] = "  C:\\PEN2  ";
  // The field order is name, address line, phone, city, state line. The phone is pulled out and
  // printed as (area) exchange - number, and the other three fill the address array in order.
  result.operator_record = OperatorRecord{"Prairie Feeders", "Box 12", "5551234567", "Dodge City", "KS 67801"};
  const std::string json = render_json(result);
  EXPECT_TRUE(contains(json, "\"operator\": {\n    \"name\": \"Prairie Feeders\",\n    \"address\": [\n"
                             "      \"Box 12\",\n      \"Dodge City\",\n      \"KS 67801\"\n    ],\n"
                             "    \"phone\": \"(555) 123 - 4567\"\n  }"));
  EXPECT_TRUE(contains(json, "\"outcome\": \"report\""));
  EXPECT_TRUE(contains(json, "\"start_year\": \"2003\""));
  EXPECT_TRUE(contains(json, "\"default_directory\": \"C:\\\\DEREZEZ\""));
  EXPECT_TRUE(contains(json, "\"purchase_cost\": 50000"));
  EXPECT_TRUE(contains(json, "\"id\": \"purchase_per_cwt\",\n      \"label\": \"Purchase $/CWT:\",\n"
                             "      \"value\": 83.33333333333334,\n      \"text\": \"83.33\""));
  // Further directory boxes are written trimmed, and an empty box stays as an empty string, so the
  // array keeps each box's position.
  EXPECT_TRUE(contains(json, "\"directories\": [\n      \"C:\\\\PEN2\",\n      \"\",\n"));
  EXPECT_TRUE(contains(json, "\"label\": \"ADG (lbs/day):\",\n      \"value\": null,\n      \"text\": \"n/a\""));
  // A directory not read has an empty path, read false, and the renderer's own reason rather than
  // the visit's detail text.
  EXPECT_TRUE(contains(json, "\"box\": 3,\n      \"text\": \"C:\\\\GONE\",\n      \"path\": \"\",\n"
                             "      \"read\": false,\n      \"reason\": \"not found\""));
  // The directory that was read still carries a reason key, set to null.
  EXPECT_TRUE(contains(json, "\"reason\": null"));
}

// A lot carries its own totals and every figure, those it has no head for
// as not available: a script pools lots of several runs by their totals.
TEST(JsonRendererTest, ALotCarriesItsTotalsAndEveryFigure) {
  CompileResult result;
  result.outcome = RunOutcome::report;
  result.analysis.lots_listed = true;
  IncludedLot lot;
  lot.name = "L1";
  lot.tally.totals.lots_included = 1;
  lot.tally.totals.head_in = 10;
  lot.tally.totals.gain = 5000;
  lot.tally.totals.head_days = 2000;
  lot.figures = group_figures(lot.tally, 0.12);
  result.analysis.lots.push_back(lot);
  // With no group key and lots asked for, the document holds a lots array, which the search below
  // starts from.
  const std::string json = render_analysis_json(result, std::nullopt, true);
  const std::string lots = json.substr(json.find("\"lots\": ["));
  EXPECT_TRUE(contains(lots, "\"totals\": {\n        \"lots_included\": 1,\n        \"head_in\": 10,"));
  EXPECT_TRUE(contains(lots, "\"gain\": 5000,\n        \"head_days\": 2000,"));
  // ADG is gain over head days: 5000 / 2000 = 2.5. Percent dress has nothing to work from, so it
  // is written as null with the text n/a.
  EXPECT_TRUE(contains(lots, "\"id\": \"adg\",\n          \"label\": \"ADG (lbs/day):\",\n"
                             "          \"value\": 2.5,\n          \"text\": \"2.5\""));
  EXPECT_TRUE(contains(lots, "\"id\": \"percent_dress\",\n          \"label\": \"Percent Dress:\",\n"
                             "          \"value\": null,\n          \"text\": \"n/a\""));
  EXPECT_TRUE(contains(lots, "\"id\": \"breakeven_with_purchase\","));
  std::size_t figures = 0;
  for (std::size_t at = lots.find("\"label\""); at != std::string::npos; at = lots.find("\"label\"", at + 1)) ++figures;
  // Figures are counted by their label keys after the lots array starts. All 27 are written for
  // the one lot, whether available or not.
  EXPECT_EQ(figures, 27u);
}

// A long lot list is written in pieces on two threads: each lot reads as it
// does alone, in order, with nothing lost or doubled where pieces meet.
TEST(JsonRendererTest, ALongLotListReadsAsItsLotsAlone) {
  CompileResult result;
  result.outcome = RunOutcome::report;
  result.analysis.lots_listed = true;
  // Renders a copy of the run holding only this lot and cuts out the lot's object, from the
  // newline before its opening brace through its closing brace. The + 6 is the length of the
  // closing marker.
  const auto lot_alone = [&](const IncludedLot& lot) {
    CompileResult alone = result;
    alone.analysis.lots = {lot};
    const std::string json = render_analysis_json(alone, std::nullopt, true);
    const std::size_t begin = json.find("\n    {");
    return json.substr(begin, json.rfind("\n    }") + 6 - begin);
  };
  std::string expected;
  for (int i = 0; i < 700; ++i) {
    IncludedLot lot;
    lot.name = "L" + std::to_string(i);
    lot.tally.totals.head_in = i;
    // Totals differ from lot to lot, so a lot written twice or in the wrong place changes the
    // text.
    lot.tally.totals.gain = static_cast<float>(i) * 7.25f;
    lot.tally.totals.head_days = 3 * i + 1;
    lot.figures = group_figures(lot.tally, 0.12);
    // Lots are joined by a comma, so where the pieces meet in the real document no separator may
    // be dropped or added.
    expected += (i == 0 ? "" : ",") + lot_alone(lot);
    result.analysis.lots.push_back(lot);
  }
  const std::string json = render_analysis_json(result, std::nullopt, true);
  // 9 is the length of the lots key and its bracket. Everything after it must be the lots followed
  // by the close of the array and of the document, so the lots array is the last member.
  const std::size_t begin = json.find("\"lots\": [") + 9;
  EXPECT_EQ(json.substr(begin), expected + "\n  ]\n}\n");
}

TEST(JsonRendererTest, NoFiguresWithoutAReport) {
  CompileResult result;
  result.outcome = RunOutcome::start_year_missing;
  result.message = "Indicate a year to start the summary.";
  const std::string json = render_json(result);
  // A run that stopped before a report still writes the figures key, as an empty array, next to
  // its message.
  EXPECT_TRUE(contains(json, "\"figures\": [],"));
  EXPECT_TRUE(contains(json, "\"message\": \"Indicate a year to start the summary.\""));
}

}  // namespace
}  // namespace closeout
