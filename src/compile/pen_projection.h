#pragma once
// What a planned pen would do if it fed as the look-alike lots did: each
// look-alike's own ADG, days fed, death % and cost of gain applied to the
// pen's head, pay weight and prices, and the same with the run's pooled
// figures. No interest, no shrink beyond the pay weight; death loss comes
// off the head sold.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "compile/summary_figures.h"

namespace closeout {

struct PenPlan {
  std::int64_t head = 1;          // at least 1
  double pay_weight = 0;          // lb a head, above 0
  double purchase_price = 0;      // $/cwt
  double sale_price = 0;          // $/cwt expected
  double target_profit = 0;       // $ a head
  double cost_of_gain_change = 0; // %: +10 takes every cost of gain 10 % higher
};

// The look-alike figures a projection needs, in the order lots missing them are counted.
inline constexpr std::array<FigureId, 4> kProjectionInputs{
    FigureId::adg, FigureId::days_fed, FigureId::death_percent, FigureId::cost_of_gain};

enum class ProjectedId : std::uint8_t { breakeven, profit_per_head, out_weight, days_fed, most_to_pay };
inline constexpr std::size_t kProjectedCount = 5;
constexpr std::size_t index_of(ProjectedId id) { return static_cast<std::size_t>(id); }

// One projection of the pen. A value not available (the breakeven when no
// head is left to sell) is NaN.
using ProjectedValues = std::array<double, kProjectedCount>;

struct ProjectedFigure {
  ProjectedId id = ProjectedId::breakeven;
  double pooled = 0;             // NaN: not available
  std::int64_t n = 0;            // look-alikes with the value; the percentiles mean nothing when 0
  double p10 = 0, p25 = 0, p50 = 0, p75 = 0, p90 = 0;
};

inline constexpr std::array<double, 7> kGridSaleSteps{-6, -4, -2, 0, 2, 4, 6};       // $/cwt
inline constexpr std::array<double, 5> kGridCostOfGainSteps{-10, -5, 0, 5, 10};       // points of %
inline constexpr std::int64_t kFewLookAlikes = 5;  // below this, the projection rests on too few lots

struct PenProjection {
  PenPlan plan;
  std::int64_t look_alikes = 0;               // lots with all four figures
  std::int64_t left_out = 0;                  // lots missing at least one
  std::array<std::int64_t, 4> missing{};      // lots missing each of kProjectionInputs
  bool pooled_available = false;              // the pooled figures had all four
  std::array<ProjectedFigure, kProjectedCount> figures{};
  std::int64_t profitable = 0;                // look-alikes projecting a profit above 0
  std::vector<double> lot_profits;            // profit a head of each look-alike used, in lot order
  // Pooled profit a head at sale price + kGridSaleSteps[row], cost-of-gain
  // change + kGridCostOfGainSteps[column]; NaN when the pooled projection is not available.
  std::array<std::array<double, 5>, 7> grid{};

  double share_profitable() const;  // NaN with no look-alike
  bool too_few() const { return look_alikes < kFewLookAlikes; }
  double grid_sale_price(std::size_t row) const { return plan.sale_price + kGridSaleSteps[row]; }
  double grid_cost_of_gain_change(std::size_t column) const {
    return plan.cost_of_gain_change + kGridCostOfGainSteps[column];
  }
};

// The pen fed as figures did, or false when one of the four figures is not
// available. The breakeven is NaN when no head is left to sell.
bool project_pen(const PenPlan& plan, const SummaryFigures& figures, ProjectedValues* out);

// The pen projected from each look-alike lot and from the pooled figures.
PenProjection project_pen(const PenPlan& plan, const std::vector<const SummaryFigures*>& look_alikes,
                          const SummaryFigures& pooled);

std::string_view projected_key(ProjectedId id);  // the JSON "id"

}  // namespace closeout
