/*
 * Projects a planned pen from lot performance. performance_of takes the four inputs from a lot's
 * summary figures, and project applies them to the plan. project_pen does this once per look-alike
 * and once for the pooled figures. The look-alike values are sorted into percentiles for each
 * projected figure. The pooled performance also fills the grid of profit a head over shifted sale
 * prices and cost-of-gain changes.
 */
#include "compile/pen_projection.h"

#include <algorithm>
#include <cmath>

#include "compile/spread.h"

namespace closeout {

namespace {

struct LotPerformance {
  double adg, days_fed, death_percent, cost_of_gain;
};

// Returns false at the first of kProjectionInputs that is not available, leaving *out untouched.
// The four values are stored in kProjectionInputs order.
bool performance_of(const SummaryFigures& figures, LotPerformance* out) {
  std::array<double, kProjectionInputs.size()> v{};
  for (std::size_t i = 0; i < kProjectionInputs.size(); ++i) {
    const Figure figure = figures[kProjectionInputs[i]];
    if (!figure.available) return false;
    v[i] = figure.value;
  }
  *out = LotPerformance{v[0], v[1], v[2], v[3]};
  return true;
}

// Prices are $/cwt, hence the divisions by 100. Example: 100 head at 600 lb bought at 150, ADG 3
// for 150 days (gain 450, out weight 1050), death 2 % (98 sold), cost of gain 80 with no change,
// sale 140. This gives feeding 36000, purchase 90000, income 144060, breakeven 122.45, profit
// 180.60 a head, and most to pay 180.10 with no target profit.
ProjectedValues project(const PenPlan& plan, const LotPerformance& lot, double sale_price, double cog_change) {
  const double head = static_cast<double>(plan.head);
  const double gain = lot.adg * lot.days_fed;
  const double out_weight = plan.pay_weight + gain;
  const double head_sold = head * (1 - lot.death_percent / 100);
  const double feeding_cost = head * gain * lot.cost_of_gain * (1 + cog_change / 100) / 100;
  const double purchase_cost = head * plan.pay_weight * plan.purchase_price / 100;
  const double income = head_sold * out_weight * sale_price / 100;
  const double sold_weight = head_sold * out_weight;
  ProjectedValues v{};
  // No weight left to sell: no price breaks even.
  v[index_of(ProjectedId::breakeven)] = sold_weight > 0 ? (purchase_cost + feeding_cost) / sold_weight * 100 : NAN;
  v[index_of(ProjectedId::profit_per_head)] = (income - purchase_cost - feeding_cost) / head;
  v[index_of(ProjectedId::out_weight)] = out_weight;
  v[index_of(ProjectedId::days_fed)] = lot.days_fed;
  v[index_of(ProjectedId::most_to_pay)] =
      (income - feeding_cost - plan.target_profit * head) / (head * plan.pay_weight) * 100;
  // Any infinite or NaN result, such as one from a zero pay weight, becomes NaN, so that
  // project_pen leaves it out of the percentiles.
  for (double& x : v) {
    if (!std::isfinite(x)) x = NAN;
  }
  return v;
}

ProjectedFigure summarise(ProjectedId id, double pooled, std::vector<double> values) {
  ProjectedFigure f;
  f.id = id;
  f.pooled = pooled;
  f.n = static_cast<std::int64_t>(values.size());
  // With no values the percentiles stay 0, and n = 0 marks them as meaningless.
  if (values.empty()) return f;
  // values is taken by value, so sorting it leaves the caller's list alone. percentile_inc is
  // given the sorted values.
  std::sort(values.begin(), values.end());
  f.p10 = percentile_inc(values, 10);
  f.p25 = percentile_inc(values, 25);
  f.p50 = percentile_inc(values, 50);
  f.p75 = percentile_inc(values, 75);
  f.p90 = percentile_inc(values, 90);
  return f;
}

void fill_grid(const LotPerformance& pooled, PenProjection* projection) {
  const PenPlan& plan = projection->plan;
  for (std::size_t r = 0; r < kGridSaleSteps.size(); ++r) {
    for (std::size_t c = 0; c < kGridCostOfGainSteps.size(); ++c) {
      // Row r shifts the sale price by kGridSaleSteps[r], and column c shifts the cost-of-gain
      // change by kGridCostOfGainSteps[c]. Row 3, column 2 is the pooled projection itself.
      projection->grid[r][c] = project(plan, pooled, projection->grid_sale_price(r),
                                       projection->grid_cost_of_gain_change(c))[index_of(ProjectedId::profit_per_head)];
    }
  }
}

}  // namespace

double PenProjection::share_profitable() const {
  // Of the look-alikes used, the share whose projected profit a head is above 0.
  return look_alikes > 0 ? static_cast<double>(profitable) / static_cast<double>(look_alikes) : NAN;
}

bool project_pen(const PenPlan& plan, const SummaryFigures& figures, ProjectedValues* out) {
  LotPerformance lot{};
  if (!performance_of(figures, &lot)) return false;
  *out = project(plan, lot, plan.sale_price, plan.cost_of_gain_change);
  return true;
}

PenProjection project_pen(const PenPlan& plan, const std::vector<const SummaryFigures*>& look_alikes,
                          const SummaryFigures& pooled) {
  PenProjection projection;
  projection.plan = plan;
  std::array<std::vector<double>, kProjectedCount> values;
  for (const SummaryFigures* lot : look_alikes) {
    ProjectedValues v{};
    // A lot missing any input counts once in left_out, and once in missing for each input it
    // lacks.
    if (!project_pen(plan, *lot, &v)) {
      ++projection.left_out;
      for (std::size_t i = 0; i < kProjectionInputs.size(); ++i) {
        if (!(*lot)[kProjectionInputs[i]].available) ++projection.missing[i];
      }
      continue;
    }
    ++projection.look_alikes;
    for (std::size_t i = 0; i < kProjectedCount; ++i) {
      // A NaN value, such as a breakeven with nothing sold, is left out of that figure's
      // percentiles, so a figure's n can be below look_alikes.
      if (!std::isnan(v[i])) values[i].push_back(v[i]);
    }
    const double profit = v[index_of(ProjectedId::profit_per_head)];
    // The profit is added as projected, NaN included. A NaN profit never counts as profitable.
    projection.lot_profits.push_back(profit);
    if (profit > 0) ++projection.profitable;
  }
  ProjectedValues pooled_values{};
  // Pooled values stay NaN when the pooled figures lack an input.
  pooled_values.fill(NAN);
  LotPerformance pooled_lot{};
  projection.pooled_available = performance_of(pooled, &pooled_lot);
  if (projection.pooled_available) {
    pooled_values = project(plan, pooled_lot, plan.sale_price, plan.cost_of_gain_change);
    fill_grid(pooled_lot, &projection);
  } else {
    for (auto& row : projection.grid) row.fill(NAN);
  }
  for (std::size_t i = 0; i < kProjectedCount; ++i) {
    projection.figures[i] = summarise(static_cast<ProjectedId>(i), pooled_values[i], std::move(values[i]));
  }
  return projection;
}

std::string_view projected_key(ProjectedId id) {
  constexpr std::array<std::string_view, kProjectedCount> kKeys{
      "breakeven", "profit_per_head", "out_weight", "days_fed", "most_to_pay"};
  return kKeys[index_of(id)];
}

}  // namespace closeout
