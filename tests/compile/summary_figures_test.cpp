#include "compile/summary_figures.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "records/number_text.h"
#include "support/worked_example.h"

namespace closeout {
namespace {

std::string shown(const Figure& figure) {
  return figure.available ? fixed_text(figure.value, figure.decimals) : "n/a";
}

using test_support::worked_example_totals;

TEST(SummaryFiguresTest, WorkedExample) {
  RunTotals t = worked_example_totals();
  SummaryFigures f = prepare_figures(&t, "12");
  EXPECT_TRUE(f.reportable);
  EXPECT_EQ(shown(f.purchase_per_head), "500.00");
  EXPECT_EQ(shown(f.purchase_per_cwt), "83.33");
  EXPECT_EQ(shown(f.purchase_weight_per_head), "600");
  EXPECT_EQ(shown(f.adg), "2.4");
  EXPECT_EQ(shown(f.days_fed), "150.0");
  EXPECT_EQ(shown(f.feed_to_gain), "6.0");
  EXPECT_EQ(shown(f.dry_matter_intake), "14.4");
  EXPECT_EQ(shown(f.corn_equivalent), "32.01");
}

TEST(SummaryFiguresTest, RoughageBelowTenCountsAsTwelve) {
  struct Case {
    const char* entry;
    const char* corn;
  };
  const Case cases[] = {{"12", "32.01"}, {"5", "32.01"}, {"", "32.01"}, {"  abc", "32.01"},
                        {"20", "28.93"}, {"10", "32.79"}, {" 20%", "28.93"}};
  for (const Case& c : cases) {
    RunTotals t = worked_example_totals();
    EXPECT_EQ(shown(prepare_figures(&t, c.entry).corn_equivalent), c.corn) << '"' << c.entry << '"';
  }
}

TEST(SummaryFiguresTest, PercentagesOnlyWithGradedHead) {
  RunTotals t = worked_example_totals();
  t.choice_head = 30;
  t.quality_graded_head = 40;
  SummaryFigures f = prepare_figures(&t, "12");
  ASSERT_TRUE(f.percent_choice);
  EXPECT_EQ(shown(*f.percent_choice), "75.0");
  EXPECT_FALSE(f.percent_yg45);
  EXPECT_FALSE(f.percent_dress);

  t.yg45_head = 1;
  t.yield_graded_head = 3;
  t.dress_weighted = 25;
  t.dress_head = 40;
  f = prepare_figures(&t, "12");
  EXPECT_EQ(shown(*f.percent_yg45), "33.3");
  EXPECT_EQ(shown(*f.percent_dress), "62.5");
}

TEST(SummaryFiguresTest, ThirtyTwoBitFiguresHoldTheQuotientAsAFloat) {
  // 1/3 as a float is 0.3333333432674408; times 100 rounded to float again
  // is 33.33333587646484, not the 33.333333333 of a double quotient.
  RunTotals t = worked_example_totals();
  t.choice_head = 1;
  t.quality_graded_head = 3;
  SummaryFigures f = prepare_figures(&t, "12");
  EXPECT_EQ(f.percent_choice->value, static_cast<double>((1.0f / 3.0f) * 100.0f));
  EXPECT_NE(f.percent_choice->value, 100.0 / 3.0);
  EXPECT_EQ(f.feed_to_gain.value, 6.0);
}

TEST(SummaryFiguresTest, GuardedDivisorsAndNoReferenceFeed) {
  RunTotals t = worked_example_totals();
  t.reference_feed_cost = 3;
  t.market_weight_sum = 1200;
  SummaryFigures f = prepare_figures(&t, "12");
  EXPECT_EQ(t.reference_feed_pounds, 1);
  EXPECT_EQ(t.market_head, 1);
  EXPECT_EQ(shown(f.tons_used), "0.00");
  EXPECT_EQ(shown(f.dollars_per_ton), "6000.00");
  EXPECT_EQ(shown(f.pounds_per_pound_gain), "0.00");  // 1 / 36000
  EXPECT_EQ(shown(f.market_weight_per_head), "1200");
}

TEST(SummaryFiguresTest, UnguardedZeroDivisorsPrintNotAvailable) {
  RunTotals t;
  t.head_in = 10;
  t.income = 1000LL * 10000;
  SummaryFigures f = prepare_figures(&t, "12");
  EXPECT_TRUE(f.reportable);
  for (const Figure* figure : {&f.purchase_per_cwt, &f.adg, &f.feed_per_cwt_gain, &f.feed_to_gain,
                               &f.total_per_cwt_gain, &f.breakeven_per_cwt, &f.dry_matter_intake,
                               &f.corn_equivalent, &f.pounds_per_pound_gain, &f.return_on_investment}) {
    EXPECT_EQ(shown(*figure), "n/a") << figure->label;
  }
  EXPECT_EQ(shown(f.purchase_per_head), "0.00");
  EXPECT_EQ(shown(f.days_fed), "0.0");
  EXPECT_EQ(shown(f.return_per_head), "100.00");
}

TEST(SummaryFiguresTest, CostFiguresCombineCurrencyExactly) {
  RunTotals t = worked_example_totals();
  t.lot_cost_total = 40000LL * 10000;
  t.feed_cost = 30000LL * 10000;
  t.income = 80000LL * 10000;
  SummaryFigures f = prepare_figures(&t, "12");
  EXPECT_EQ(shown(f.total_cost_per_head), "900.00");
  EXPECT_EQ(shown(f.return_per_head), "-100.00");
  EXPECT_EQ(shown(f.return_on_investment), "-11.11");
  EXPECT_EQ(shown(f.total_per_cwt_gain), "-27.78");  // (lot costs - purchase) / gain, as the formula says
  EXPECT_EQ(shown(f.breakeven_per_cwt), "41.67");
  EXPECT_EQ(shown(f.feed_per_cwt_gain), "83.33");
  EXPECT_EQ(shown(f.income_per_head), "800.00");

  t.lot_cost_total = INT64_MAX;  // the sum with the purchase cost is still exact
  t.income = INT64_MIN;
  f = prepare_figures(&t, "12");
  EXPECT_TRUE(f.total_cost_per_head.available);
  EXPECT_TRUE(f.return_per_head.available);
}

TEST(SummaryFiguresTest, NoHeadInIsNothingToReport) {
  RunTotals t;
  EXPECT_FALSE(prepare_figures(&t, "12").reportable);
}

}  // namespace
}  // namespace closeout
