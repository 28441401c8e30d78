#include "compile/spread.h"

#include <algorithm>
#include <cmath>

namespace closeout {

double percentile_inc(const std::vector<double>& sorted, double p) {
  const double h = static_cast<double>(sorted.size() - 1) * p / 100;
  const std::size_t low = static_cast<std::size_t>(std::floor(h));
  const double fraction = h - static_cast<double>(low);
  if (low + 1 >= sorted.size() || fraction == 0) return sorted[low];
  return sorted[low] + fraction * (sorted[low + 1] - sorted[low]);
}

Spread spread_of(std::vector<double> values) {
  Spread spread;
  spread.n = static_cast<std::int64_t>(values.size());
  if (values.empty()) return spread;
  std::sort(values.begin(), values.end());
  spread.min = values.front();
  spread.max = values.back();
  spread.p25 = percentile_inc(values, 25);
  spread.median = percentile_inc(values, 50);
  spread.p75 = percentile_inc(values, 75);
  if (values.size() >= 2) {
    // Two passes: the mean first, then the squares of the distances from it,
    // which keeps large values (dollars a head) from cancelling.
    double sum = 0;
    for (double v : values) sum += v;
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    spread.sd = std::sqrt(squares / static_cast<double>(values.size() - 1));
  }
  return spread;
}

FigureSpreads spreads_of(const std::vector<const SummaryFigures*>& lots) {
  FigureSpreads spreads;
  std::vector<double> values;
  values.reserve(lots.size());
  for (std::size_t f = 0; f < kSpreadFigures.size(); ++f) {
    values.clear();
    for (const SummaryFigures* lot : lots) {
      const Figure figure = (*lot)[kSpreadFigures[f]];
      if (figure.available) values.push_back(figure.value);
    }
    spreads[f] = spread_of(values);
  }
  return spreads;
}

}  // namespace closeout
