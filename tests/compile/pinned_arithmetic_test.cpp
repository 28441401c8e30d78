// Whole compile runs over one small directory, each with a value worked out
// by hand and written here as a literal, chosen so that a change of numeric
// kind or of the order of additions prints or sums differently:
// - the 32-bit figures hold their quotient as a float: the values below
//   round one way from the float and the other way from a double quotient;
// - float totals are rounded after every addition, so 2^24 + 1 + 2 depends
//   on which term comes first;
// - grade counts are 16-bit numbers at their limits, summed exactly.
// Both ways of reading a directory (indexed, record by record) are put
// through every case.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iomanip>
#include <optional>
#include <string>
#include <vector>

#include "compile/compile_run.h"
#include "compile/criteria.h"
#include "support/both_read_strategies.h"
#include "support/data_directory_writer.h"
#include "support/drive_environment.h"
#include "compile/run_totals.h"
#include "compile/summary_figures.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::closed_lot;
using test_support::DataDirectoryFiles;

constexpr float kTwoTo24 = 16777216.0f;  // from here on floats are 2 apart: 2^24 + 1 is not one

// A float total that must be a whole number, as one (so that a failure prints its digits).
std::int64_t whole(float total) {
  EXPECT_EQ(total, std::trunc(total)) << std::setprecision(9) << total;
  return static_cast<std::int64_t>(total);
}

// The text printed after `label` in the rendered report, up to the next space.
std::string printed_after(const std::string& report, const std::string& label) {
  const std::size_t at = report.find(label);
  if (at == std::string::npos) return "(no " + label + " in the report)";
  const std::size_t start = report.find_first_not_of(' ', at + label.size());
  if (start == std::string::npos) return "(nothing after " + label + ")";
  const std::size_t end = report.find_first_of(" \n", start);
  return report.substr(start, end - start);
}

// C:\DEREZEZ holds what a test writes; the run looks at 2000 to 2010.
class PinnedArithmeticTest : public ::testing::TestWithParam<ReadStrategy> {
 protected:
  PinnedArithmeticTest() {
    criteria_.start_year = "2000";
    criteria_.end_year = "2010";
    env_ = test_support::drive_environment(drive_.path(), GetParam());
  }

  CompileResult run(DataDirectoryFiles files) {
    files.operator_record = OperatorRecord{"ZEB FEEDERS", "RR 2", "3085551234", "", ""};
    std::filesystem::remove_all(drive_.path() / "DEREZEZ");
    test_support::write_data_directory(drive_.path() / "DEREZEZ", files);
    return run_compile(criteria_, env_);
  }

  test_support::TempDir drive_;
  Criteria criteria_;
  CompileEnvironment env_;
};

std::optional<Figure> find_figure(const SummaryFigures& figures, const std::string& label) {
  for (const Figure& f : figures_in_report_order(figures)) {
    if (f.label() == label) return f;
  }
  return std::nullopt;
}

TEST_P(PinnedArithmeticTest, ThirtyTwoBitFiguresRoundFromTheFloatQuotient) {
  struct Case {
    const char* what;
    void (*fill)(DataDirectoryFiles*);  // one lot "L" of 100 head is there already
    const char* label;
    double value;        // the float quotient (times 100 as a float for percentages), exactly
    const char* text;    // as printed; a double quotient would print `text_64`
    const char* text_64;
  };
  const std::vector<Case> cases{
      // 645 / 100: as a float 6.4499998092651367, as a double 6.4500000000000002.
      {"dry matter 645 lb over a gain of 100 lb",
       [](DataDirectoryFiles* f) {
         f->lots[0].feed_dry_matter = 645;
         f->lots[0].gain = 100;
       },
       "F:G (lbs.DM):", 6.4499998092651367, "6.4", "6.5"},
      // 21 / 80 = 0.2625 as a float 0.26249998807907104; times 100 as a
      // float 26.249998092651367; as doubles 26.25.
      {"21 Choice head of 80 quality graded",
       [](DataDirectoryFiles* f) {
         f->market = {test_support::sale("L", 80, 1200)};
         f->market[0].quality_grade_count = {20, 1, 50, 9};
       },
       "Percent Choice:", 26.249998092651367, "26.2", "26.3"},
      {"21 head in yield grades 4 and 5 of 80 yield graded",
       [](DataDirectoryFiles* f) {
         f->market = {test_support::sale("L", 80, 1200)};
         f->market[0].yield_grade_count = {10, 20, 20, 9, 0, 15, 6};
       },
       "Percent YG 4 & 5:", 26.249998092651367, "26.2", "26.3"},
      // 80 carcasses x 0.6225f (0.62250000238418579) rounded to a float is
      // 49.799999237060547; over 80 that is 0.62249999046325688, which as a
      // float is 0.62250000238418579, times 100 as a float exactly 62.25.
      // As doubles: 62.249999046325691.
      {"80 carcasses dressing 0.6225",
       [](DataDirectoryFiles* f) {
         f->market = {test_support::sale("L", 80, 1200)};
         f->market[0].dressing_fraction = 0.6225f;
         f->market[0].carcass_head_count = {30, 25, 25};
       },
       "Percent Dress:", 62.25, "62.3", "62.2"},
      // 15001 head x 1200.5 lb = 18008700.5, which as a float (2 apart up
      // there) is 18008700. Over 15001 head: 1200.4999666688886 as a
      // double, exactly 1200.5 as a float (1/8192 apart there).
      {"15001 head sold at 1200.5 lb",
       [](DataDirectoryFiles* f) { f->market = {test_support::sale("L", 15001, 1200.5f)}; },
       "Market Wt./ Head:", 1200.5, "1201", "1200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataDirectoryFiles files;
    files.lots = {closed_lot("L")};
    c.fill(&files);
    const CompileResult result = run(files);
    ASSERT_EQ(result.outcome, RunOutcome::report) << result.message;
    const std::optional<Figure> figure = find_figure(result.figures, c.label);
    ASSERT_TRUE(figure) << c.label;
    EXPECT_TRUE(figure->available);
    EXPECT_EQ(figure->value, c.value) << std::setprecision(17) << figure->value << " for " << c.value;
    const std::string printed = printed_after(render_text(lay_out_report(result)), c.label);
    EXPECT_EQ(printed, c.text) << "a double quotient would print " << c.text_64;
  }
}

// Lot ZBIG (record 1) and ASMALL (record 2): each lot adds its field 50
// (sold count 2) before its field 49 (sold count 1), and its realizer count 2
// before realizer count 1; the lots in record order. Then
// 2^24 + 1 rounds back to 2^24 and + 2 gives 16777218, where adding the 2
// first gives 16777218 + 1 = 16777219, which rounds (to even) to 16777220.
TEST_P(PinnedArithmeticTest, EachLotAddsSoldCount2BeforeSoldCount1) {
  DataDirectoryFiles files;
  files.lots = {closed_lot("ZBIG"), closed_lot("ASMALL")};
  files.lots[0].sold_count_2 = kTwoTo24;
  files.lots[0].realizer_count_2 = kTwoTo24;
  files.lots[1].sold_count_2 = 1;
  files.lots[1].sold_count_1 = 2;
  files.lots[1].realizer_count_2 = 1;
  files.lots[1].realizer_count_1 = 2;
  const CompileResult result = run(files);
  ASSERT_EQ(result.outcome, RunOutcome::report) << result.message;
  EXPECT_EQ(whole(result.totals.head_sold), 16777218);
  EXPECT_EQ(whole(result.totals.realizers), 16777218);
}

// The sales of each lot in lot record order, and within a lot in market
// file order: ZBIG's 2^24 lb first, then ASMALL's 1 lb (lost to rounding),
// then its 2 lb: 16777218. In plain file order, or ASMALL first, the sum is
// 3 + 2^24 = 16777219, rounded to 16777220; ZBIG first but ASMALL's sales
// backwards gives 2^24 + 2 + 1, rounded to 16777220 as well.
TEST_P(PinnedArithmeticTest, SalesAreAddedLotByLotEachInFileOrder) {
  DataDirectoryFiles files;
  files.lots = {closed_lot("ZBIG"), closed_lot("ASMALL")};
  files.market = {test_support::sale("ASMALL", 1, 1), test_support::sale("ASMALL", 1, 2), test_support::sale("ZBIG", 1, kTwoTo24)};
  const CompileResult result = run(files);
  ASSERT_EQ(result.outcome, RunOutcome::report) << result.message;
  EXPECT_EQ(whole(result.totals.market_weight_sum), 16777218);
  EXPECT_EQ(whole(result.totals.market_head), 3);
}

// The closing sum is (closing figure 1 + closing figure 3) + closing figure 2
// in doubles, where 1e20 + 1 rounds back to 1e20. Lot A (1 head) sums to 0
// only in that order, not as (1 + 2) + 3; lot B (2 head) not as (2 + 3) + 1;
// lot C (4 head) sums to 1, open, where either other order gives 0.
TEST_P(PinnedArithmeticTest, ClosingSumAddsFigure3BeforeFigure2) {
  struct Case {
    const char* lot;
    float figure_1, figure_2, figure_3;
  };
  const Case cases[] = {{"A", 1e20f, -1e20f, 1}, {"B", 1, 1e20f, -1e20f}, {"C", 1e20f, 1, -1e20f}};
  DataDirectoryFiles files;
  for (const Case& c : cases) {
    files.lots.push_back(closed_lot(c.lot));
    files.lots.back().head_in = std::int32_t{1} << (files.lots.size() - 1);
    files.lots.back().closing_figure_1 = c.figure_1;
    files.lots.back().closing_figure_2 = c.figure_2;
    files.lots.back().closing_figure_3 = c.figure_3;
  }
  const CompileResult result = run(files);
  ASSERT_EQ(result.outcome, RunOutcome::report) << result.message;
  EXPECT_EQ(result.totals.head_in, 3) << "A and B closed, C open";
}

// Grade counts are signed 16-bit numbers; sums of them go past 16 bits and
// stay exact (no wrap, no saturation).
TEST_P(PinnedArithmeticTest, GradeCountsAtTheSixteenBitLimitsAreSummedExactly) {
  DataDirectoryFiles files;
  files.lots = {closed_lot("L")};
  files.market = {test_support::sale("L", 10, 1200), test_support::sale("L", 10, 1200)};
  files.market[0].quality_grade_count = {32767, 32767, 32767, 32767};
  files.market[0].yield_grade_count = {32767, 32767, 32767, 32767, 32767, 32767, 32767};
  files.market[1].quality_grade_count = {32767, -32768, -32768, -32768};
  files.market[1].yield_grade_count = {-32768, -32768, -32768, -32768, -32768, 32767, -32768};
  const CompileResult result = run(files);
  ASSERT_EQ(result.outcome, RunOutcome::report) << result.message;
  // Quality graded: 4 x 32767 = 131068, then 32767 - 3 x 32768 = -65537.
  EXPECT_EQ(result.totals.quality_graded_head, 65531);
  // Choice (counts 1 and 2): 2 x 32767 = 65534, then 32767 - 32768 = -1.
  EXPECT_EQ(result.totals.choice_head, 65533);
  // Yield graded: 7 x 32767 = 229369, then 32767 - 6 x 32768 = -163841.
  EXPECT_EQ(result.totals.yield_graded_head, 65528);
  // Yield grades 4 and 5 (counts 6 and 7): 65534, then 32767 - 32768 = -1.
  EXPECT_EQ(result.totals.yg45_head, 65533);

  // One record of the lowest counts alone: every total negative, and no
  // percentage printed for a divisor below 1.
  files.market = {test_support::sale("L", 10, 1200)};
  files.market[0].quality_grade_count = {-32768, -32768, -32768, -32768};
  files.market[0].yield_grade_count = {-32768, -32768, -32768, -32768, -32768, -32768, -32768};
  const CompileResult lowest = run(files);
  ASSERT_EQ(lowest.outcome, RunOutcome::report) << lowest.message;
  EXPECT_EQ(lowest.totals.quality_graded_head, -131072);
  EXPECT_EQ(lowest.totals.choice_head, -65536);
  EXPECT_EQ(lowest.totals.yield_graded_head, -229376);
  EXPECT_EQ(lowest.totals.yg45_head, -65536);
  EXPECT_FALSE(lowest.figures[FigureId::percent_choice].present);
  EXPECT_FALSE(lowest.figures[FigureId::percent_yg45].present);
  const std::string report = render_text(lay_out_report(lowest));
  EXPECT_EQ(report.find("Percent Choice:"), std::string::npos) << report;
  EXPECT_EQ(report.find("Percent YG 4 & 5:"), std::string::npos) << report;
}

INSTANTIATE_FOR_BOTH_READ_STRATEGIES(PinnedArithmeticTest);

}  // namespace
}  // namespace closeout
