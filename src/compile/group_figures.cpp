#include "compile/group_figures.h"

namespace closeout {

SummaryFigures group_figures(const Tally& tally, double roughage_fraction) {
  RunTotals guarded = tally.totals;  // prepare_figures raises its guarded divisors
  SummaryFigures f = prepare_figures(&guarded, roughage_fraction);
  if (!f.reportable || tally.out_of_range) f.mark_unavailable();
  return f;
}

}  // namespace closeout
