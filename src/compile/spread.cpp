#include "compile/spread.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace closeout {

double percentile_inc(const std::vector<double>& sorted, double p) {
  const double h = static_cast<double>(sorted.size() - 1) * p / 100;
  const std::size_t low = static_cast<std::size_t>(std::floor(h));
  const double fraction = h - static_cast<double>(low);
  if (low + 1 >= sorted.size() || fraction == 0) return sorted[low];
  return sorted[low] + fraction * (sorted[low + 1] - sorted[low]);
}

namespace {

// The p-th percentile of values in any order, by the same interpolation as
// percentile_inc: the two order statistics it needs are selected, not sorted
// for. Reorders the values. *bound: the values before it are the smallest
// ones and the one at it the next (the size at first); percentiles are
// taken highest first, each within the last one's bound.
double percentile_selected(std::vector<double>& values, double p, std::size_t* bound) {
  const std::size_t n = values.size();
  const double h = static_cast<double>(n - 1) * p / 100;
  const std::size_t low = static_cast<std::size_t>(std::floor(h));
  const double fraction = h - static_cast<double>(low);
  const std::size_t end = low < *bound ? *bound : n;
  const auto first = values.begin();
  std::nth_element(first, first + static_cast<std::ptrdiff_t>(low), first + static_cast<std::ptrdiff_t>(end));
  *bound = low;
  const double at_low = values[low];
  if (low + 1 >= n || fraction == 0) return at_low;
  const double next = *std::min_element(first + static_cast<std::ptrdiff_t>(low + 1),
                                        first + static_cast<std::ptrdiff_t>(std::min(end + 1, n)));
  return at_low + fraction * (next - at_low);
}

}  // namespace

Spread spread_of(std::vector<double> values) {
  Spread spread;
  spread.n = static_cast<std::int64_t>(values.size());
  if (values.empty()) return spread;
  if (values.size() >= 2) {
    // Two passes: the mean first, then the squares of the distances from it,
    // which keeps large values (dollars a head) from cancelling. In the
    // lots' order, before the selection reorders them.
    double sum = 0;
    for (double v : values) sum += v;
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    spread.sd = std::sqrt(squares / static_cast<double>(values.size() - 1));
  }
  const auto [min, max] = std::minmax_element(values.begin(), values.end());
  spread.min = *min;
  spread.max = *max;
  // Highest first: each selection leaves the lower ones less to order.
  std::size_t bound = values.size();
  spread.p75 = percentile_selected(values, 75, &bound);
  spread.median = percentile_selected(values, 50, &bound);
  spread.p25 = percentile_selected(values, 25, &bound);
  return spread;
}

LotSpreads spreads_of(const std::vector<const SummaryFigures*>& lots, const std::vector<LotPartition>& partitions) {
  constexpr std::size_t kFigures = kSpreadFigures.size();
  // Each figure's values, of all lots and of each partition's groups,
  // gathered in one pass over the lots.
  std::array<std::vector<double>, kFigures> all;
  std::vector<std::vector<std::array<std::vector<double>, kFigures>>> by_group;
  for (const LotPartition& partition : partitions) by_group.emplace_back(partition.groups);
  for (std::size_t i = 0; i < lots.size(); ++i) {
    for (std::size_t f = 0; f < kFigures; ++f) {
      const Figure figure = (*lots[i])[kSpreadFigures[f]];
      if (!figure.available) continue;
      all[f].push_back(figure.value);
      for (std::size_t p = 0; p < partitions.size(); ++p) {
        by_group[p][partitions[p].group_of[i]][f].push_back(figure.value);
      }
    }
  }
  LotSpreads spreads;
  for (std::size_t f = 0; f < kFigures; ++f) spreads.all[f] = spread_of(std::move(all[f]));
  for (std::size_t p = 0; p < partitions.size(); ++p) {
    spreads.parts.emplace_back(partitions[p].groups);
    for (std::size_t g = 0; g < partitions[p].groups; ++g) {
      for (std::size_t f = 0; f < kFigures; ++f) spreads.parts[p][g][f] = spread_of(std::move(by_group[p][g][f]));
    }
  }
  return spreads;
}

}  // namespace closeout
