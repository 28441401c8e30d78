/*
 * Checks prepare_figures, which reads a RunTotals through a pointer and a roughage fraction and
 * returns the SummaryFigures indexed by FigureId, each with a value, its decimals and flags for
 * available and present. Most expectations compare the printed text, so rounding to each figure's
 * decimals is tested along with the value. The cases cover the worked example, the roughage entry
 * read by parse_criteria, percentages that need graded head, float quotients, zero divisors, exact
 * currency sums, the figure table's ids and labels, and totals without head in.
 */
#include "compile/summary_figures.h"

#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "compile/parsed_criteria.h"
#include "records/number_text.h"
#include "support/worked_example.h"

namespace closeout {
namespace {

std::string shown(const Figure& figure) {
  // Prints with the figure's own decimals, so "2.4" and "150.0" also test each figure's precision;
  // an unavailable figure prints "n/a".
  return figure.available ? fixed_text(figure.value, figure.decimals()) : "n/a";
}

using test_support::worked_example_totals;

TEST(SummaryFiguresTest, WorkedExample) {
  RunTotals t = worked_example_totals();
  SummaryFigures f = prepare_figures(&t, 0.12);
  EXPECT_TRUE(f.reportable);
  EXPECT_EQ(shown(f[FigureId::purchase_per_head]), "500.00");
  EXPECT_EQ(shown(f[FigureId::purchase_per_cwt]), "83.33");
  EXPECT_EQ(shown(f[FigureId::purchase_weight_per_head]), "600");
  EXPECT_EQ(shown(f[FigureId::adg]), "2.4");
  EXPECT_EQ(shown(f[FigureId::days_fed]), "150.0");
  EXPECT_EQ(shown(f[FigureId::feed_to_gain]), "6.0");
  EXPECT_EQ(shown(f[FigureId::dry_matter_intake]), "14.4");
  EXPECT_EQ(shown(f[FigureId::corn_equivalent]), "32.01");
}

TEST(SummaryFiguresTest, RoughageBelowTenCountsAsTwelve) {
  struct Case {
    const char* entry;
    const char* corn;
  };
  // Entries below ten, empty or unreadable all give the same corn equivalent as "12", while " 20%"
  // reads as 20.
  const Case cases[] = {{"12", "32.01"}, {"5", "32.01"}, {"", "32.01"}, {"  abc", "32.01"},
                        {"20", "28.93"}, {"10", "32.79"}, {" 20%", "28.93"}};
  for (const Case& c : cases) {
    RunTotals t = worked_example_totals();
    Criteria criteria;
    criteria.diet_roughage = c.entry;
    const double fraction = parse_criteria(criteria).roughage_fraction;
    EXPECT_EQ(shown(prepare_figures(&t, fraction)[FigureId::corn_equivalent]), c.corn) << '"' << c.entry << '"';
  }
}

// A percentage is present only when its graded-head divisor is set: 30 choice of 40 graded gives
// 75.0, and yg45 and dress stay absent until their divisors are set.
TEST(SummaryFiguresTest, PercentagesOnlyWithGradedHead) {
  RunTotals t = worked_example_totals();
  t.choice_head = 30;
  t.quality_graded_head = 40;
  SummaryFigures f = prepare_figures(&t, 0.12);
  ASSERT_TRUE(f[FigureId::percent_choice].present);
  EXPECT_EQ(shown(f[FigureId::percent_choice]), "75.0");
  EXPECT_FALSE(f[FigureId::percent_yg45].present);
  EXPECT_FALSE(f[FigureId::percent_dress].present);

  t.yg45_head = 1;
  t.yield_graded_head = 3;
  t.dress_weighted = 25;
  t.dress_head = 40;
  f = prepare_figures(&t, 0.12);
  // 1 of 3 yield-graded is 33.3, and 25 weighted over 40 dressed head is 62.5.
  EXPECT_EQ(shown(f[FigureId::percent_yg45]), "33.3");
  EXPECT_EQ(shown(f[FigureId::percent_dress]), "62.5");
}

TEST(SummaryFiguresTest, ThirtyTwoBitFiguresHoldTheQuotientAsAFloat) {
  // 1/3 as a float is 0.3333333432674408; times 100 rounded to float again
  // is 33.33333587646484, not the 33.333333333 of a double quotient.
  RunTotals t = worked_example_totals();
  t.choice_head = 1;
  t.quality_graded_head = 3;
  SummaryFigures f = prepare_figures(&t, 0.12);
  // The expected value repeats the float steps: the quotient and the times 100 are each rounded to
  // float before widening to double.
  EXPECT_EQ(f[FigureId::percent_choice].value, static_cast<double>((1.0f / 3.0f) * 100.0f));
  EXPECT_NE(f[FigureId::percent_choice].value, 100.0 / 3.0);
  EXPECT_EQ(f[FigureId::feed_to_gain].value, 6.0);
}

TEST(SummaryFiguresTest, GuardedDivisorsAndNoReferenceFeed) {
  RunTotals t = worked_example_totals();
  t.reference_feed_cost = 3;
  t.market_weight_sum = 1200;
  SummaryFigures f = prepare_figures(&t, 0.12);
  // prepare_figures writes back through the pointer: these zero divisors are raised to 1 in the
  // totals themselves.
  EXPECT_EQ(t.reference_feed_pounds, 1);
  EXPECT_EQ(t.market_head, 1);
  EXPECT_EQ(shown(f[FigureId::tons_used]), "0.00");
  EXPECT_EQ(shown(f[FigureId::dollars_per_ton]), "6000.00");
  EXPECT_EQ(shown(f[FigureId::pounds_per_pound_gain]), "0.00");  // 1 / 36000
  EXPECT_EQ(shown(f[FigureId::market_weight_per_head]), "1200");
}

// With only head in and income set, every figure that divides by a zero total is unavailable, yet
// the run stays reportable because head in is not zero.
TEST(SummaryFiguresTest, UnguardedZeroDivisorsPrintNotAvailable) {
  RunTotals t;
  t.head_in = 10;
  t.income = 1000LL * 10000;
  SummaryFigures f = prepare_figures(&t, 0.12);
  EXPECT_TRUE(f.reportable);
  using F = FigureId;
  for (F id : {F::purchase_per_cwt, F::adg, F::feed_per_cwt_gain, F::feed_to_gain, F::total_per_cwt_gain,
               F::breakeven_per_cwt, F::dry_matter_intake, F::corn_equivalent, F::pounds_per_pound_gain,
               F::return_on_investment}) {
    EXPECT_EQ(shown(f[id]), "n/a") << f[id].label();
  }
  EXPECT_EQ(shown(f[FigureId::purchase_per_head]), "0.00");
  EXPECT_EQ(shown(f[FigureId::days_fed]), "0.0");
  // Currency is held in ten-thousandths: 1000 × 10000 is 1000 dollars, over 10 head 100.00.
  EXPECT_EQ(shown(f[FigureId::return_per_head]), "100.00");
}

TEST(SummaryFiguresTest, CostFiguresCombineCurrencyExactly) {
  RunTotals t = worked_example_totals();
  t.lot_cost_total = 40000LL * 10000;
  t.feed_cost = 30000LL * 10000;
  t.income = 80000LL * 10000;
  // Total cost per head 900 against income 800 gives a return of -100, and -100 / 900 is -11.11
  // percent.
  SummaryFigures f = prepare_figures(&t, 0.12);
  EXPECT_EQ(shown(f[FigureId::total_cost_per_head]), "900.00");
  EXPECT_EQ(shown(f[FigureId::return_per_head]), "-100.00");
  EXPECT_EQ(shown(f[FigureId::return_on_investment]), "-11.11");
  EXPECT_EQ(shown(f[FigureId::total_per_cwt_gain]), "-27.78");  // (lot costs - purchase) / gain, as the formula says
  EXPECT_EQ(shown(f[FigureId::breakeven_per_cwt]), "41.67");
  EXPECT_EQ(shown(f[FigureId::feed_per_cwt_gain]), "83.33");
  EXPECT_EQ(shown(f[FigureId::income_per_head]), "800.00");

  // At the int64 limits both cost figures must stay available.
  t.lot_cost_total = INT64_MAX;  // the sum with the purchase cost is still exact
  t.income = INT64_MIN;
  f = prepare_figures(&t, 0.12);
  EXPECT_TRUE(f[FigureId::total_cost_per_head].available);
  EXPECT_TRUE(f[FigureId::return_per_head].available);
}

// What scripts and the views find a figure by: a stable id, each once,
// snake_case; the labels the tables head their rows with, each once; the
// report's figures first, as its page and the tables order them.
TEST(FigureTableTest, IdsAndLabelsAreUniqueAndTheReportsFiguresComeFirst) {
  std::set<std::string_view> ids;
  std::set<std::string_view> labels;
  bool past_report = false;
  for (const FigureDefinitionEntry& entry : figure_table()) {
    EXPECT_TRUE(ids.insert(entry.key).second) << entry.key;
    EXPECT_TRUE(labels.insert(entry.label).second) << entry.label;
    EXPECT_FALSE(entry.key.empty());
    // Ids may hold only lowercase letters, digits and underscores.
    for (char c : entry.key) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') << entry.key;
    EXPECT_FALSE(entry.unit.empty()) << entry.key;
    EXPECT_FALSE(entry.words.empty()) << entry.key;
    // Once an entry off the report is seen, no later entry may be on it, so the report's figures
    // lead the table.
    EXPECT_FALSE(past_report && entry.on_report) << entry.key;
    past_report = past_report || !entry.on_report;
  }
  EXPECT_EQ(figure_entry(FigureId::adg).key, "adg");
  EXPECT_EQ(figure_entry(FigureId::feed_to_gain).key, "feed_to_gain");
  EXPECT_EQ(figure_entry(FigureId::cost_of_gain).key, "cost_of_gain");
}

TEST(SummaryFiguresTest, NoHeadInIsNothingToReport) {
  RunTotals t;
  // Default totals have no head in, so no figures are reportable.
  EXPECT_FALSE(prepare_figures(&t, 0.12).reportable);
}

}  // namespace
}  // namespace closeout
