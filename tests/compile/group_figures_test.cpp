// The figures of a group or a lot: the report's, by its own formulas, and
// the two cost figures worked out by hand; "n/a" for every figure of a part
// without head in or out of range, the carcass percentages only where their
// divisors are not zero.

#include "compile/group_figures.h"

#include <cmath>

#include <gtest/gtest.h>

#include "report/report_layout.h"

namespace closeout {
namespace {

Tally priced_tally() {
  Tally tally;
  RunTotals& t = tally.totals;
  t.head_in = 100;
  t.lot_cost_total = 1234567890;  // $123,456.789
  t.purchase_cost = 987654321;    // $98,765.4321
  t.gain = 1000.5f;
  t.purchase_weight = 16777216.0f;  // 2^24: a float sum with the gain loses the half
  return tally;
}

TEST(SummaryFiguresTest, TheTwoCostFiguresWorkedOutByHand) {
  const SummaryFigures f = group_figures(priced_tally(), 0.12);
  EXPECT_EQ(f[FigureId::cost_of_gain].label(), "Cost of Gain $/CWT:");
  EXPECT_EQ(f[FigureId::cost_of_gain].decimals(), 2);
  EXPECT_DOUBLE_EQ(f[FigureId::cost_of_gain].value, 123456.789 / 1000.5 * 100);
  EXPECT_EQ(figure_text(f[FigureId::cost_of_gain]), "12339.51");
  EXPECT_EQ(f[FigureId::breakeven_with_purchase].label(), "Breakeven incl. Purchase $/CWT:");
  // 16777216 + 1000.5 is 16778216 as a float.
  EXPECT_EQ(f[FigureId::breakeven_with_purchase].value, (222222.2211 / 16778216.0) * 100);
  EXPECT_EQ(figure_text(f[FigureId::breakeven_with_purchase]), "1.32");
  // The report's figures are the report's: prepare_figures of the same totals.
  RunTotals guarded = priced_tally().totals;
  const SummaryFigures report = prepare_figures(&guarded, 0.12);
  EXPECT_EQ(f[FigureId::breakeven_per_cwt].value, report[FigureId::breakeven_per_cwt].value);
  EXPECT_EQ(f[FigureId::total_per_cwt_gain].value, report[FigureId::total_per_cwt_gain].value);
}

TEST(SummaryFiguresTest, NotAvailableWhereTheDivisorIsZeroOrTheSumOverflows) {
  Tally no_gain = priced_tally();
  no_gain.totals.gain = 0;
  no_gain.totals.purchase_weight = 0;
  const SummaryFigures f = group_figures(no_gain, 0.12);
  EXPECT_EQ(figure_text(f[FigureId::cost_of_gain]), "n/a");
  EXPECT_EQ(figure_text(f[FigureId::breakeven_with_purchase]), "n/a");

  Tally huge = priced_tally();
  huge.totals.purchase_weight = 3e38f;
  huge.totals.gain = 3e38f;
  EXPECT_FALSE(group_figures(huge, 0.12)[FigureId::breakeven_with_purchase].available);
}

TEST(SummaryFiguresTest, EveryFigureNotAvailableWithoutHeadInOrOutOfRange) {
  Tally no_head = priced_tally();
  no_head.totals.head_in = 0;
  no_head.totals.quality_graded_head = 10;
  no_head.totals.choice_head = 5;
  Tally out_of_range = priced_tally();
  out_of_range.out_of_range = true;
  for (const Tally& tally : {no_head, out_of_range}) {
    const SummaryFigures f = group_figures(tally, 0.12);
    for (const Figure& figure : figures_in_report_order(f)) EXPECT_FALSE(figure.available) << figure.label();
    EXPECT_FALSE(f[FigureId::cost_of_gain].available);
    EXPECT_FALSE(f[FigureId::breakeven_with_purchase].available);
  }
  // Present, though not available: the carcass percentage has its divisor.
  EXPECT_TRUE(group_figures(no_head, 0.12)[FigureId::percent_choice].present);
  EXPECT_FALSE(group_figures(no_head, 0.12)[FigureId::percent_yg45].present);
}

}  // namespace
}  // namespace closeout
