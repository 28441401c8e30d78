#include "compile/summary_figures.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "records/number_text.h"

namespace closeout {
namespace {

Figure figure(std::string_view label, int decimals, double value) {
  return Figure{label, decimals, value, std::isfinite(value)};
}

// A figure of the 32-bit kind: the quotient held as a float, and where it
// is a percentage the product by 100 rounded to float again.
float to_single(double value) {
  if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return value < 0 ? -INFINITY : INFINITY;
  return static_cast<float>(value);  // NaN and infinities carry over
}
double single_quotient(double dividend, double divisor) {
  return static_cast<double>(to_single(dividend / divisor));
}
double single_percent(double dividend, double divisor) {
  return static_cast<double>(to_single(dividend / divisor) * 100.0f);
}

// Sums and differences of currency totals are exact before they turn into
// dollars; 128 bits hold any of them.
__extension__ typedef __int128 WideCurrency;
double dollars(WideCurrency count) { return static_cast<double>(count) / 10000.0; }

}  // namespace

std::string figure_text(const Figure& figure, char decimal_separator) {
  return figure.available ? fixed_text(figure.value, figure.decimals, decimal_separator) : "n/a";
}

double roughage_fraction(const std::string& roughage_entry) {
  const double fraction = number_from_text(roughage_entry) * 0.01;
  return fraction >= 0.1 ? fraction : 0.12;
}

SummaryFigures prepare_figures(RunTotals* totals, const std::string& roughage_entry) {
  return prepare_figures_with_fraction(totals, roughage_fraction(roughage_entry));
}

SummaryFigures prepare_figures_with_fraction(RunTotals* totals, double roughage_fraction) {
  RunTotals& t = *totals;
  if (t.reference_feed_pounds == 0) t.reference_feed_pounds = 1;
  if (t.market_head == 0) t.market_head = 1;

  SummaryFigures f;
  f.roughage_fraction = roughage_fraction;
  f.reportable = t.head_in >= 1;

  const double head_in = static_cast<double>(t.head_in);
  const double head_days = static_cast<double>(t.head_days);
  const double purchase_weight = t.purchase_weight;
  const double gain = t.gain;
  const double feed_dry_matter = t.feed_dry_matter;
  const double purchase_cost = currency_dollars(t.purchase_cost);
  const double lot_cost_total = currency_dollars(t.lot_cost_total);
  const WideCurrency total_cost_count = WideCurrency{t.lot_cost_total} + t.purchase_cost;
  const double total_cost = dollars(total_cost_count);
  const double net_return = dollars(WideCurrency{t.income} - total_cost_count);
  const double income = currency_dollars(t.income);

  if (t.quality_graded_head > 0) {
    f.percent_choice = figure("Percent Choice:", 1,
                              single_percent(static_cast<double>(t.choice_head),
                                             static_cast<double>(t.quality_graded_head)));
  }
  if (t.yield_graded_head > 0) {
    f.percent_yg45 = figure("Percent YG 4 & 5:", 1,
                            single_percent(static_cast<double>(t.yg45_head),
                                           static_cast<double>(t.yield_graded_head)));
  }
  if (t.dress_head > 0) {
    f.percent_dress = figure("Percent Dress:", 1, single_percent(t.dress_weighted, t.dress_head));
  }

  f.purchase_per_head = figure("Purchase $/Head:", 2, purchase_cost / head_in);
  f.purchase_per_cwt = figure("Purchase $/CWT:", 2, (purchase_cost / purchase_weight) * 100);
  f.death_percent = figure("Death %:", 1, (static_cast<double>(t.deads) / head_in) * 100);
  f.purchase_weight_per_head = figure("Purchase Wt./ Head:", 0, purchase_weight / head_in);
  f.realizer_percent = figure("Realizer %:", 1, (static_cast<double>(t.realizers) / head_in) * 100);
  f.market_weight_per_head =
      figure("Market Wt./ Head:", 0, single_quotient(t.market_weight_sum, t.market_head));

  const double adg = gain / head_days;
  const double feed_to_gain_64 = feed_dry_matter / gain;
  f.adg = figure("ADG (lbs/day):", 1, adg);
  f.feed_per_cwt_gain = figure("Feed $/CWT Gain:", 2, (currency_dollars(t.feed_cost) / gain) * 100);
  f.feed_to_gain = figure("F:G (lbs.DM):", 1, single_quotient(feed_dry_matter, gain));
  f.total_per_cwt_gain = figure("Total $/CWT Gain:", 2,
                                (dollars(WideCurrency{t.lot_cost_total} - t.purchase_cost) / gain) * 100);
  f.days_fed = figure("Days Fed:", 1, head_days / head_in);
  const float weight_sum = t.purchase_weight + t.gain;  // a float sum, which may overflow
  f.breakeven_per_cwt = figure("Breakeven $/CWT:", 2,
                               std::isfinite(weight_sum)
                                   ? (lot_cost_total / static_cast<double>(weight_sum)) * 100
                                   : NAN);
  f.dry_matter_intake = figure("DMI (lbs/day):", 1, adg * feed_to_gain_64);
  f.corn_equivalent = figure("#2 Corn Equiv. (bu/hd):", 2,
                             (((adg * feed_to_gain_64) * (head_days / head_in)) * (0.95 - f.roughage_fraction)) / 56);

  f.vet_med_per_head = figure("Vet-Med Cost/ Hd.-in:", 2, currency_dollars(t.vet_med_cost) / head_in);
  f.tons_used = figure("Tons Used", 2, t.reference_feed_pounds / 2000);
  f.total_cost_per_head = figure("Total Cost/ Hd.-in:", 2, total_cost / head_in);
  f.dollars_per_ton = figure("$ per Ton", 2, (t.reference_feed_cost / t.reference_feed_pounds) * 2000);
  f.income_per_head = figure("Total Income/ Hd.-in:", 2, income / head_in);
  f.pounds_per_pound_gain = figure("Lbs./Lb.Gain:", 2, t.reference_feed_pounds / gain);
  f.return_per_head = figure("Return/ Hd.-in:", 2, net_return / head_in);
  f.return_on_investment = figure("Return on Investment(%):", 2, (net_return / total_cost) * 100);
  return f;
}

}  // namespace closeout
