// The planned pen projected from look-alike lots, against values worked by
// hand and a published breakeven example; and the same through a whole run
// of a lot written to a data directory.

#include "compile/pen_projection.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compile_run.h"
#include "support/data_directory_writer.h"
#include "support/drive_environment.h"
#include "support/temp_dir.h"
#include "tools/record_writer/record_writer.h"

namespace closeout {
namespace {

SummaryFigures lot(double adg, double days_fed, double death_percent, double cost_of_gain) {
  SummaryFigures f;
  f.set(Figure{adg, FigureId::adg, true, true});
  f.set(Figure{days_fed, FigureId::days_fed, true, true});
  f.set(Figure{death_percent, FigureId::death_percent, true, true});
  f.set(Figure{cost_of_gain, FigureId::cost_of_gain, true, true});
  return f;
}

SummaryFigures without(SummaryFigures f, FigureId id) {
  f.set(Figure{0, id, false, true});
  return f;
}

// The published example: 582 lb paid for at $109/cwt, 618 lb gained (4.12
// lb for 150 days) at 57.757 $/cwt, sold at 1,200 lb with no death loss.
// (634.38 + 356.93826) / 1200 x 100 = 82.609855; at that sale price the
// most to pay is the purchase price again.
const SummaryFigures kPublished = lot(4.12, 150, 0, 57.757);

PenPlan published_plan(std::int64_t head, double sale_price) {
  PenPlan plan;
  plan.head = head;
  plan.pay_weight = 582;
  plan.purchase_price = 109;
  plan.sale_price = sale_price;
  return plan;
}

TEST(ProjectPenTest, PublishedBreakevenAndMostToPay) {
  for (std::int64_t head : {1, 120}) {  // a pen of 1 head projects as any other, a head at a time
    ProjectedValues v{};
    ASSERT_TRUE(project_pen(published_plan(head, 82.61), kPublished, &v));
    EXPECT_NEAR(v[index_of(ProjectedId::breakeven)], 82.609855, 1e-9) << head;
    EXPECT_NEAR(v[index_of(ProjectedId::most_to_pay)], 109.000299, 1e-6) << head;  // 634.38174 / 582 x 100
    EXPECT_NEAR(v[index_of(ProjectedId::out_weight)], 1200, 1e-9) << head;
    EXPECT_NEAR(v[index_of(ProjectedId::days_fed)], 150, 1e-12) << head;
    EXPECT_NEAR(v[index_of(ProjectedId::profit_per_head)], 1200 * 0.8261 - 991.31826, 1e-9) << head;
    ASSERT_TRUE(project_pen(published_plan(head, 82.609855), kPublished, &v));
    EXPECT_NEAR(v[index_of(ProjectedId::most_to_pay)], 109, 1e-9) << head;
    EXPECT_NEAR(v[index_of(ProjectedId::profit_per_head)], 0, 1e-9) << head;
  }
}

// Lot A: 3 lb x 100 days, no deaths, 80 $/cwt; lot B: 2.5 lb x 160 days,
// 5 % dead, 100 $/cwt. 10 head at 600 lb, bought at 200, sold at 150,
// target 20 a head. Purchase 12,000.
// A: out 900, feed 2,400, breakeven 14,400 / 9,000 = 160, profit (13,500 -
//    14,400) / 10 = -90, most to pay (13,500 - 2,400 - 200) / 6,000 = 181.67.
// B: out 1,000, 9.5 sold, feed 4,000, breakeven 16,000 / 9,500 = 168.42,
//    profit (14,250 - 16,000) / 10 = -175, most to pay 10,050 / 6,000 = 167.5.
// Pooled: 2.7 lb x 130 days, 2 % dead, 90 $/cwt: out 951, 9.8 sold (9,319.8
//    lb), feed 3,159, breakeven 15,159 / 9,319.8 = 162.6537, profit
//    (13,979.7 - 15,159) / 10 = -117.93, most to pay 10,620.7 / 6,000.
PenPlan two_lot_plan() {
  PenPlan plan;
  plan.head = 10;
  plan.pay_weight = 600;
  plan.purchase_price = 200;
  plan.sale_price = 150;
  plan.target_profit = 20;
  return plan;
}

TEST(ProjectPenTest, TwoLotsWorkedByHand) {
  const SummaryFigures a = lot(3, 100, 0, 80), b = lot(2.5, 160, 5, 100), pooled = lot(2.7, 130, 2, 90);
  const PenProjection p = project_pen(two_lot_plan(), {&b, &a}, pooled);
  EXPECT_EQ(p.look_alikes, 2);
  EXPECT_EQ(p.left_out, 0);
  EXPECT_TRUE(p.too_few());
  EXPECT_EQ(p.profitable, 0);
  EXPECT_EQ(p.share_profitable(), 0);
  ASSERT_EQ(p.lot_profits.size(), 2u);
  EXPECT_NEAR(p.lot_profits[0], -175, 1e-9);  // in lot order
  struct Expected {
    ProjectedId id;
    double pooled, low, high;  // two values: p = low + (high - low) x p / 100
  };
  const Expected expected[] = {
      {ProjectedId::breakeven, 162.6537050151291, 160, 16000.0 / 95},
      {ProjectedId::profit_per_head, -117.93, -175, -90},
      {ProjectedId::out_weight, 951, 900, 1000},
      {ProjectedId::days_fed, 130, 100, 160},
      {ProjectedId::most_to_pay, 10620.7 / 60, 167.5, 10900.0 / 60},
  };
  for (const Expected& e : expected) {
    const ProjectedFigure& f = p.figures[index_of(e.id)];
    const double d = e.high - e.low;
    EXPECT_EQ(f.id, e.id);
    EXPECT_EQ(f.n, 2);
    EXPECT_NEAR(f.pooled, e.pooled, 1e-9) << projected_key(e.id);
    EXPECT_NEAR(f.p10, e.low + d * 0.10, 1e-9) << projected_key(e.id);
    EXPECT_NEAR(f.p25, e.low + d * 0.25, 1e-9) << projected_key(e.id);
    EXPECT_NEAR(f.p50, e.low + d * 0.50, 1e-9) << projected_key(e.id);
    EXPECT_NEAR(f.p75, e.low + d * 0.75, 1e-9) << projected_key(e.id);
    EXPECT_NEAR(f.p90, e.low + d * 0.90, 1e-9) << projected_key(e.id);
  }
}

// The grid is the pooled projection's profit a head, sale price -6..+6 by
// cost-of-gain change -10..+10 points around the plan's. Pooled as above:
// income 9,319.8 lb x price, feed 3,159 x (1 + change).
TEST(ProjectPenTest, GridCorners) {
  const SummaryFigures pooled = lot(2.7, 130, 2, 90);
  struct Case {
    double plan_change;
    double low_price_low_cog, low_price_high_cog, high_price_low_cog, high_price_high_cog;
  };
  const Case cases[] = {
      // 144 and 156 $/cwt; 90 % and 110 % of the feeding cost.
      {0, (13420.512 - 12000 - 2843.1) / 10, (13420.512 - 12000 - 3474.9) / 10,
       (14538.888 - 12000 - 2843.1) / 10, (14538.888 - 12000 - 3474.9) / 10},
      // cog=+10: the columns run 0 .. +20 %.
      {10, (13420.512 - 15159) / 10, (13420.512 - 12000 - 3790.8) / 10, (14538.888 - 15159) / 10,
       (14538.888 - 12000 - 3790.8) / 10},
  };
  for (const Case& c : cases) {
    PenPlan plan = two_lot_plan();
    plan.cost_of_gain_change = c.plan_change;
    const PenProjection p = project_pen(plan, {}, pooled);
    EXPECT_EQ(p.grid_sale_price(0), 144);
    EXPECT_EQ(p.grid_sale_price(6), 156);
    EXPECT_EQ(p.grid_cost_of_gain_change(0), c.plan_change - 10);
    EXPECT_EQ(p.grid_cost_of_gain_change(4), c.plan_change + 10);
    EXPECT_NEAR(p.grid[0][0], c.low_price_low_cog, 1e-9) << c.plan_change;
    EXPECT_NEAR(p.grid[0][4], c.low_price_high_cog, 1e-9) << c.plan_change;
    EXPECT_NEAR(p.grid[6][0], c.high_price_low_cog, 1e-9) << c.plan_change;
    EXPECT_NEAR(p.grid[6][4], c.high_price_high_cog, 1e-9) << c.plan_change;
    // The middle is the plan itself, as the pooled figure.
    EXPECT_NEAR(p.grid[3][2], p.figures[index_of(ProjectedId::profit_per_head)].pooled, 1e-9);
  }
}

TEST(ProjectPenTest, LotsMissingAFigureAreLeftOutAndCounted) {
  const SummaryFigures good = lot(3, 100, 0, 80);
  const SummaryFigures no_days = without(good, FigureId::days_fed);
  const SummaryFigures no_adg_no_cog = without(without(good, FigureId::adg), FigureId::cost_of_gain);
  const SummaryFigures no_death = without(good, FigureId::death_percent);
  const SummaryFigures pooled_no_cog = without(good, FigureId::cost_of_gain);
  const PenProjection p = project_pen(two_lot_plan(), {&no_days, &good, &no_adg_no_cog, &no_death, &no_days},
                                      pooled_no_cog);
  EXPECT_EQ(p.look_alikes, 1);
  EXPECT_EQ(p.left_out, 4);
  EXPECT_EQ(p.missing, (std::array<std::int64_t, 4>{1, 2, 1, 1}));  // adg, days fed, death %, cost of gain
  EXPECT_FALSE(p.pooled_available);
  for (const ProjectedFigure& f : p.figures) {
    EXPECT_TRUE(std::isnan(f.pooled));
    EXPECT_EQ(f.n, 1);
  }
  EXPECT_NEAR(p.figures[index_of(ProjectedId::breakeven)].p90, 160, 1e-9);
  EXPECT_TRUE(std::isnan(p.grid[0][0]));
  EXPECT_TRUE(std::isnan(p.grid[6][4]));

  const PenProjection none = project_pen(two_lot_plan(), {&no_days}, good);
  EXPECT_EQ(none.look_alikes, 0);
  EXPECT_TRUE(std::isnan(none.share_profitable()));
  EXPECT_EQ(none.figures[0].n, 0);
}

// Every head dies: no weight to sell, so no breakeven (not available, and
// left out of its percentiles); the loss is the whole outlay a head placed.
TEST(ProjectPenTest, AllDeadHasNoBreakevenAndLosesTheOutlay) {
  const SummaryFigures dead = lot(3, 100, 100, 80), a = lot(3, 100, 0, 80);
  const PenProjection p = project_pen(two_lot_plan(), {&dead, &a}, dead);
  EXPECT_EQ(p.look_alikes, 2);
  const ProjectedFigure& breakeven = p.figures[index_of(ProjectedId::breakeven)];
  EXPECT_TRUE(std::isnan(breakeven.pooled));
  EXPECT_EQ(breakeven.n, 1);
  EXPECT_NEAR(breakeven.p10, 160, 1e-9);
  EXPECT_NEAR(p.figures[index_of(ProjectedId::profit_per_head)].pooled, -1440, 1e-9);  // (12,000 + 2,400) / 10
  EXPECT_NEAR(p.figures[index_of(ProjectedId::most_to_pay)].pooled, -2600.0 / 60, 1e-9);  // -(2,400 + 200) / 6,000
  EXPECT_EQ(p.figures[index_of(ProjectedId::profit_per_head)].n, 2);
  EXPECT_NEAR(p.grid[6][4], (-12000 - 2640) / 10.0, 1e-9);  // no sale price helps
}

TEST(ProjectPenTest, TooFewBelowFiveLookAlikes) {
  const SummaryFigures a = lot(3, 100, 0, 80);
  std::vector<const SummaryFigures*> lots(4, &a);
  EXPECT_TRUE(project_pen(two_lot_plan(), lots, a).too_few());
  lots.push_back(&a);
  EXPECT_FALSE(project_pen(two_lot_plan(), lots, a).too_few());
}

// The published example as a lot of the data files: 100 head, 58,200 lb for
// 63,438.00, 15,000 head days, 61,800 lb gained, keep 35,693.826 (57.757
// $/cwt of gain), no deaths. The run's pooled figures and its one
// look-alike both project the published breakeven.
TEST(ProjectPenRunTest, PublishedExampleThroughARun) {
  test_support::TempDir drive;
  test_support::DataDirectoryFiles files;
  LotRecord l = test_support::closed_lot("PUBLISHED");
  l.head_in = 100;
  l.purchase_weight = 58200;
  l.purchase_cost = record_writer::dollars(63438);
  l.head_days = 15000;
  l.gain = 61800;
  l.feed_cost = record_writer::dollars(30000);
  l.other_cost_1 = record_writer::dollars(5693.826);
  files.lots.push_back(l);
  files.operator_record = OperatorRecord{"ZEB FEEDERS", "RR 2", "3085551234", "", ""};
  test_support::write_data_directory(drive.path() / "DEREZEZ", files);
  Criteria criteria;
  criteria.start_year = "2000";
  criteria.end_year = "2010";
  AnalysisRequest request;
  request.projection = published_plan(120, 82.61);
  const CompileResult result = run_compile(criteria, test_support::drive_environment(drive.path()), request);
  ASSERT_EQ(result.outcome, RunOutcome::report) << result.message;
  EXPECT_NEAR(result.figures[FigureId::cost_of_gain].value, 57.757, 1e-9);
  ASSERT_TRUE(result.analysis.projection);
  const PenProjection& p = *result.analysis.projection;
  EXPECT_EQ(p.plan.head, 120);
  EXPECT_EQ(p.look_alikes, 1);
  EXPECT_TRUE(p.too_few());
  for (double v : {p.figures[index_of(ProjectedId::breakeven)].pooled, p.figures[index_of(ProjectedId::breakeven)].p50}) {
    EXPECT_NEAR(v, 82.609855, 1e-9);
  }
  EXPECT_NEAR(p.figures[index_of(ProjectedId::most_to_pay)].pooled, 109.000299, 1e-6);
  EXPECT_EQ(p.profitable, 1);  // 82.61 is just above the breakeven
}

}  // namespace
}  // namespace closeout
