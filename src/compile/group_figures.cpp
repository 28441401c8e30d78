#include "compile/group_figures.h"

#include <cmath>

namespace closeout {
namespace {

// Currency sums are exact before they turn into dollars; 128 bits hold any.
__extension__ typedef __int128 WideCurrency;

Figure figure(const char* label, double value) { return Figure{label, 2, value, std::isfinite(value)}; }

void mark_unavailable(SummaryFigures* f) {
  for (Figure* figure :
       {&f->purchase_per_head, &f->purchase_per_cwt, &f->death_percent, &f->purchase_weight_per_head,
        &f->realizer_percent, &f->market_weight_per_head, &f->adg, &f->feed_per_cwt_gain, &f->feed_to_gain,
        &f->total_per_cwt_gain, &f->days_fed, &f->breakeven_per_cwt, &f->dry_matter_intake, &f->corn_equivalent,
        &f->vet_med_per_head, &f->tons_used, &f->total_cost_per_head, &f->dollars_per_ton, &f->income_per_head,
        &f->pounds_per_pound_gain, &f->return_per_head, &f->return_on_investment}) {
    figure->available = false;
  }
  for (std::optional<Figure>* carcass : {&f->percent_choice, &f->percent_yg45, &f->percent_dress}) {
    if (*carcass) (*carcass)->available = false;
  }
}

}  // namespace

GroupFigures group_figures(const Tally& tally, const std::string& roughage_entry) {
  return group_figures_with_fraction(tally, roughage_fraction(roughage_entry));
}

GroupFigures group_figures_with_fraction(const Tally& tally, double roughage_fraction) {
  const RunTotals& t = tally.totals;
  RunTotals guarded = t;  // prepare_figures raises its guarded divisors
  GroupFigures f{prepare_figures_with_fraction(&guarded, roughage_fraction), {}, {}};

  const double gain = t.gain;
  f.cost_of_gain = figure("Cost of Gain $/CWT:", (currency_dollars(t.lot_cost_total) / gain) * 100);
  const WideCurrency cost_with_cattle = WideCurrency{t.lot_cost_total} + t.purchase_cost;
  const float weight_sum = t.purchase_weight + t.gain;  // a float sum, which may overflow
  f.breakeven_with_purchase =
      figure("Breakeven incl. Purchase $/CWT:",
             std::isfinite(weight_sum)
                 ? ((static_cast<double>(cost_with_cattle) / 10000.0) / static_cast<double>(weight_sum)) * 100
                 : NAN);

  if (!f.report.reportable || tally.out_of_range) {
    mark_unavailable(&f.report);
    f.cost_of_gain.available = false;
    f.breakeven_with_purchase.available = false;
  }
  return f;
}

}  // namespace closeout
