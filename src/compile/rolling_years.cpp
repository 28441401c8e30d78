/*
 * For each year group of a breakdown, pools the totals of the earlier groups whose year lies in
 * the five years before it, then computes figures from those pooled totals. year_of reads a group
 * key as a year. add_totals adds one RunTotals into another field by field with overflow checks.
 * five_years_before compares every group with each earlier one, so groups must already be in year
 * order.
 */
#include "compile/rolling_years.h"

#include <charconv>
#include <optional>
#include <string>

#include "compile/checked_sum.h"
#include "compile/group_figures.h"

namespace closeout {
namespace {

// The whole key must parse as an int; trailing text or an empty key gives nullopt.
std::optional<int> year_of(const std::string& key) {
  int year = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), year);
  if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return year;
}

}  // namespace

// The && chain stops at the first failed addition, so fields after it are not added. The caller
// only records the failure.
bool add_totals(const RunTotals& b, RunTotals* a) {
  // The reference feed factor is a setting, not a sum: a's stays.
  return add_checked(a->head_in, b.head_in) && add_checked(a->head_sold, b.head_sold) &&
         add_checked(a->deads, b.deads) && add_checked(a->realizers, b.realizers) &&
         add_checked(a->purchase_cost, b.purchase_cost) && add_checked(a->purchase_weight, b.purchase_weight) &&
         add_checked(a->gain, b.gain) && add_checked(a->head_days, b.head_days) && add_checked(a->income, b.income) &&
         add_checked(a->feed_cost, b.feed_cost) && add_checked(a->lot_cost_total, b.lot_cost_total) &&
         add_checked(a->feed_dry_matter, b.feed_dry_matter) &&
         add_checked(a->reference_feed_pounds, b.reference_feed_pounds) &&
         add_checked(a->reference_feed_cost, b.reference_feed_cost) &&
         add_checked(a->vet_med_cost, b.vet_med_cost) && add_checked(a->market_weight_sum, b.market_weight_sum) &&
         add_checked(a->market_head, b.market_head) &&
         add_checked(a->quality_graded_head, b.quality_graded_head) && add_checked(a->choice_head, b.choice_head) &&
         add_checked(a->yield_graded_head, b.yield_graded_head) && add_checked(a->yg45_head, b.yg45_head) &&
         add_checked(a->dress_weighted, b.dress_weighted) && add_checked(a->dress_head, b.dress_head) &&
         add_checked(a->lots_included, b.lots_included);
}

std::vector<RollingYears> five_years_before(const std::vector<BreakdownGroup>& groups, double roughage_fraction) {
  std::vector<RollingYears> rolling(groups.size());
  // The first group's year is the base for counting how many years lie before each group.
  const std::optional<int> first = groups.empty() ? std::nullopt : year_of(groups.front().key);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const std::optional<int> year = year_of(groups[i].key);
    // A group whose key, or the first key, is not a year keeps a default RollingYears with no
    // pooled totals.
    if (!first || !year) continue;
    RollingYears& pooled = rolling[i];
    // The count is capped at kRollingYears. With a first year of 2010, group 2012 gets 2 and group
    // 2018 gets 5.
    pooled.years = std::min(kRollingYears, *year - *first);
    // In year order, oldest first, as the years stand in the breakdown.
    for (std::size_t j = 0; j < i; ++j) {
      const std::optional<int> before = year_of(groups[j].key);
      // The window is [year-5, year). For example, year 2020 pools 2015 through 2019 but not 2020
      // itself.
      if (!before || *before < *year - kRollingYears || *before >= *year) continue;
      const Tally& part = groups[j].tally;
      // out_of_range is sticky: it is set once any pooled part was out of range or any addition
      // failed.
      pooled.tally.out_of_range = pooled.tally.out_of_range || part.out_of_range ||
                                  !add_totals(part.totals, &pooled.tally.totals);
    }
    // Figures are computed even when nothing was pooled, as for the first year.
    pooled.figures = group_figures(pooled.tally, roughage_fraction);
  }
  return rolling;
}

}  // namespace closeout
