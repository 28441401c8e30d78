#pragma once
// How far apart the lots of a group are: for a few of the table's figures,
// the lowest, quartiles, highest and standard deviation of the lots' own
// values, each lot counting once whatever its head. Values are the figures
// before formatting; a lot whose figure is not available is left out.

#include <array>
#include <cstdint>
#include <vector>

#include "compile/figure_table.h"
#include "compile/summary_figures.h"

namespace closeout {

// The figures whose spread a run gives, in the order the tables show them.
inline constexpr std::array<FigureId, 12> kSpreadFigures{
    FigureId::adg,          FigureId::dry_matter_intake,  FigureId::feed_to_gain,
    FigureId::days_fed,     FigureId::death_percent,      FigureId::cost_of_gain,
    FigureId::breakeven_with_purchase, FigureId::feed_per_cwt_gain, FigureId::vet_med_per_head,
    FigureId::purchase_weight_per_head, FigureId::market_weight_per_head, FigureId::return_per_head,
};

struct Spread {
  std::int64_t n = 0;  // lots with the figure available; the rest means nothing when 0
  double min = 0, p25 = 0, median = 0, p75 = 0, max = 0;
  double sd = 0;       // the sample one; means nothing when n < 2
  bool has_sd() const { return n >= 2; }
};

// One Spread per figure of kSpreadFigures, in that order.
using FigureSpreads = std::array<Spread, kSpreadFigures.size()>;

// The p-th percentile (0..100) of values sorted ascending, not empty, by
// linear interpolation between the closest ranks (a spreadsheet's
// PERCENTILE.INC).
double percentile_inc(const std::vector<double>& sorted, double p);

// The spread of the values, in any order.
Spread spread_of(std::vector<double> values);

// A division of the lots into groups: group_of[i] is the group of lot i,
// from 0 to groups - 1.
struct LotPartition {
  std::vector<std::size_t> group_of;
  std::size_t groups = 0;
};

struct LotSpreads {
  FigureSpreads all{};                            // of every lot
  std::vector<std::vector<FigureSpreads>> parts;  // for each partition, of each of its groups
};

// The spread of each listed figure across the lots whose figures are given,
// and across each group of each partition.
LotSpreads spreads_of(const std::vector<const SummaryFigures*>& lots, const std::vector<LotPartition>& partitions);

}  // namespace closeout
