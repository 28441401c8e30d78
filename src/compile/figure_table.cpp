/*
 * Defines each figure of the report as an entry of one constant table. An entry holds its id, key,
 * label, decimal places, unit words, a flag (false only for the last two entries), what it needs,
 * a description, and a function that computes it. figure_inputs converts a run's totals once into
 * the doubles and dollar amounts these functions share. figure_table hands out the table, which a
 * static_assert keeps in FigureId order so an id's index is its position. The functions themselves
 * check no divisor, so a zero gives an infinity or NaN by double arithmetic.
 */
#include "compile/figure_table.h"

#include <cfloat>
#include <cmath>

namespace closeout {
namespace {

// A figure of the 32-bit kind: the quotient held as a float, and where it
// is a percentage the product by 100 rounded to float again.
float to_single(double value) {
  // Converting a finite double beyond float range to float is undefined in C++, so such a value is
  // made a signed infinity here first.
  if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return value < 0 ? -INFINITY : INFINITY;
  return static_cast<float>(value);  // NaN and infinities carry over
}
double single_quotient(double dividend, double divisor) {
  // The division is done in double, then rounded to float. For example, 7 / 3 gives
  // 2.3333332538604736, not 2.3333333333333335.
  return static_cast<double>(to_single(dividend / divisor));
}
double single_percent(double dividend, double divisor) {
  // The float quotient times 100.0f is a float product, so the value rounds to float a second time
  // before it widens back to double.
  return static_cast<double>(to_single(dividend / divisor) * 100.0f);
}

// A WideCurrency count is taken as ten-thousandths of a dollar; for example, 1234500 gives 123.45.
double dollars(WideCurrency count) { return static_cast<double>(count) / 10000.0; }

// Average daily gain: the gain over head days, in double.
double adg(const FigureInputs& in) { return in.gain / in.head_days; }
// Written as ADG times F:G rather than dry matter over head days, so the rounding follows that
// order of operations.
double dry_matter_intake(const FigureInputs& in) { return adg(in) * (in.feed_dry_matter / in.gain); }

// Dollars per hundredweight out: over purchase weight + gain, a float sum
// that may overflow.
double per_cwt_out(double dollars, const RunTotals& t) {
  // purchase_weight and gain are added as floats, so the sum can overflow to infinity. The figure
  // is then NaN rather than the 0 that dividing by infinity would give.
  const float weight_sum = t.purchase_weight + t.gain;
  return std::isfinite(weight_sum) ? (dollars / static_cast<double>(weight_sum)) * 100 : NAN;
}

// Each entry's words open with its unit; its computation keeps the report's
// order of operations and kinds, which the sample outputs pin to the bit.
// A table of data: longer than a screen for that reason.
constexpr std::array<FigureDefinitionEntry, kFigureCount> kTable{{
    {FigureId::purchase_per_head, "purchase_per_head", "Purchase $/Head:", 2,
     "$ per head", true, FigureNeeds::nothing,
     "$ a head: what the cattle cost to buy.",
     [](const FigureInputs& in) { return in.purchase_cost / in.head_in; }},
    {FigureId::purchase_per_cwt, "purchase_per_cwt", "Purchase $/CWT:", 2, "$ per cwt", true, FigureNeeds::nothing,
     "$ a hundredweight: what the cattle cost to buy per 100 lb of purchase weight.",
     [](const FigureInputs& in) { return (in.purchase_cost / in.purchase_weight) * 100; }},
    {FigureId::death_percent, "death_percent", "Death %:", 1, "% of head in", true, FigureNeeds::nothing,
     "Percent: the head that died, as a percent of Head In.",
     [](const FigureInputs& in) { return (static_cast<double>(in.totals.deads) / in.head_in) * 100; }},
    {FigureId::purchase_weight_per_head, "purchase_weight_per_head", "Purchase Wt./ Head:", 0,
     "lb per head", true, FigureNeeds::nothing,
     "lb a head: the weight the cattle were bought at.",
     [](const FigureInputs& in) { return in.purchase_weight / in.head_in; }},
    {FigureId::realizer_percent, "realizer_percent", "Realizer %:", 1, "% of head in", true, FigureNeeds::nothing,
     "Percent: the head sold as realizers (pulled from the lot and sold early for what they bring), as a percent of "
       "Head In.",
     [](const FigureInputs& in) { return (static_cast<double>(in.totals.realizers) / in.head_in) * 100; }},
    {FigureId::market_weight_per_head, "market_weight_per_head", "Market Wt./ Head:", 0,
     "lb per head", true, FigureNeeds::nothing,
     "lb a head: the average live weight of the head sold in the market sales recorded for the lots.",
     [](const FigureInputs& in) { return single_quotient(in.totals.market_weight_sum, in.totals.market_head); }},
    {FigureId::percent_choice, "percent_choice", "Percent Choice:", 1,
     "% of head graded", true, FigureNeeds::quality_graded_head,
     "Percent: of the head quality graded in those market sales, the share that graded Choice or better.",
     [](const FigureInputs& in) {
       // The head counts widen to double before the float-rounded percent. For example, 1 of 3
       // graded head gives 33.333335876464844, not 33.333333333333336.
       return single_percent(static_cast<double>(in.totals.choice_head),
                             static_cast<double>(in.totals.quality_graded_head));
     }},
    {FigureId::percent_yg45, "percent_yg45", "Percent YG 4 & 5:", 1,
     "% of head graded", true, FigureNeeds::yield_graded_head,
     "Percent: of the head yield graded in those market sales, the share of yield grade 4 or 5.",
     [](const FigureInputs& in) {
       // Same form as Percent Choice: yield grade 4 and 5 head over yield-graded head, a float
       // quotient times 100 in float.
       return single_percent(static_cast<double>(in.totals.yg45_head),
                             static_cast<double>(in.totals.yield_graded_head));
     }},
    {FigureId::percent_dress, "percent_dress", "Percent Dress:", 1, "% of live weight", true, FigureNeeds::dress_head,
     "Percent: carcass weight as a percent of live weight, averaged over the carcasses of the market sales that "
       "recorded a dressing percent.",
     [](const FigureInputs& in) { return single_percent(in.totals.dress_weighted, in.totals.dress_head); }},
    {FigureId::adg, "adg", "ADG (lbs/day):", 1, "lb per head per day", true, FigureNeeds::nothing,
     "lb a head a day: average daily gain, the lots' weight gain over their head days (the days on feed of every "
       "head, added up).",
     [](const FigureInputs& in) { return adg(in); }},
    {FigureId::feed_per_cwt_gain, "feed_per_cwt_gain", "Feed $/CWT Gain:", 2,
     "$ per cwt of gain", true, FigureNeeds::nothing,
     "$ per 100 lb gained: the lots' feed cost over their gain.",
     [](const FigureInputs& in) { return (currency_dollars(in.totals.feed_cost) / in.gain) * 100; }},
    {FigureId::feed_to_gain, "feed_to_gain", "F:G (lbs.DM):", 1,
     "lb of dry matter per lb of gain", true, FigureNeeds::nothing,
     "lb of feed dry matter per lb of gain.",
     [](const FigureInputs& in) { return single_quotient(in.feed_dry_matter, in.gain); }},
    {FigureId::total_per_cwt_gain, "total_per_cwt_gain", "Total $/CWT Gain:", 2,
     "$ per cwt of gain", true, FigureNeeds::nothing,
     "$ per 100 lb gained, figured as (keep - purchase cost) / gain x 100. It takes the purchase cost out of the "
       "keep instead of adding it, so it is negative whenever the cattle cost more to buy than to keep, as they "
       "usually do. It is not a cost of gain: that is Cost of Gain $/CWT.",
     [](const FigureInputs& in) {
       // lot_cost_total widens to WideCurrency before purchase_cost is subtracted, so the
       // difference is taken in counts and converted to dollars once.
       return (dollars(WideCurrency{in.totals.lot_cost_total} - in.totals.purchase_cost) / in.gain) * 100;
     }},
    {FigureId::days_fed, "days_fed", "Days Fed:", 1, "days", true, FigureNeeds::nothing,
     "Days: the average days on feed of a head placed (head days over Head In).",
     [](const FigureInputs& in) { return in.head_days / in.head_in; }},
    {FigureId::breakeven_per_cwt, "breakeven_per_cwt", "Breakeven $/CWT:", 2, "$ per cwt", true, FigureNeeds::nothing,
     "$ per 100 lb out: the keep over the out weight (purchase weight + gain) x 100. It leaves the cattle out: "
       "their purchase cost is not in it, so it is far below the price the cattle must bring to break even. That "
       "price is Breakeven incl. Purchase $/CWT.",
     [](const FigureInputs& in) { return per_cwt_out(in.lot_cost_total, in.totals); }},
    {FigureId::dry_matter_intake, "dry_matter_intake", "DMI (lbs/day):", 1,
     "lb of dry matter per head per day", true, FigureNeeds::nothing,
     "lb of dry matter a head a day: dry matter intake, ADG x F:G.",
     [](const FigureInputs& in) { return dry_matter_intake(in); }},
    {FigureId::corn_equivalent, "corn_equivalent", "#2 Corn Equiv. (bu/hd):", 2,
     "bu per head", true, FigureNeeds::nothing,
     "Bushels a head: the part of the dry matter a head ate that was not roughage, as bushels of No. 2 corn: DMI x "
       "Days Fed x (0.95 - roughage share) / 56 lb a bushel. The roughage share is Diet Roughage % / 100, taken as "
       "12% when the box holds less than 10.",
     [](const FigureInputs& in) {
       // Days Fed is recomputed inline as head_days over head_in. For example, a DMI of 20 lb, 150
       // days and roughage 0.12 give 20 × 150 × 0.83 / 56 ≈ 44.46 bushels.
       return ((dry_matter_intake(in) * (in.head_days / in.head_in)) * (0.95 - in.roughage_fraction)) / 56;
     }},
    {FigureId::vet_med_per_head, "vet_med_per_head", "Vet-Med Cost/ Hd.-in:", 2,
     "$ per head in", true, FigureNeeds::nothing,
     "$ a head: the vet and medicine treatments recorded for the lots.",
     [](const FigureInputs& in) { return currency_dollars(in.totals.vet_med_cost) / in.head_in; }},
    {FigureId::tons_used, "tons_used", "Tons Used", 2, "tons", true, FigureNeeds::nothing,
     "Tons of 2000 lb: the reference feed (Ref. Feed) fed to the lots, from their feed issues, weighed with the "
       "pounds per unit of the ration that names it.",
     [](const FigureInputs& in) { return in.totals.reference_feed_pounds / 2000; }},
    {FigureId::total_cost_per_head, "total_cost_per_head", "Total Cost/ Hd.-in:", 2,
     "$ per head in", true, FigureNeeds::nothing,
     "$ a head: everything the lots cost, the cattle (purchase cost) and their keep.",
     [](const FigureInputs& in) { return in.total_cost / in.head_in; }},
    {FigureId::dollars_per_ton, "dollars_per_ton", "$ per Ton", 2, "$ per ton", true, FigureNeeds::nothing,
     "$ a ton: what the reference feed fed to the lots cost, per 2000 lb.",
     [](const FigureInputs& in) { return (in.totals.reference_feed_cost / in.totals.reference_feed_pounds) * 2000; }},
    {FigureId::income_per_head, "income_per_head", "Total Income/ Hd.-in:", 2,
     "$ per head in", true, FigureNeeds::nothing,
     "$ a head: what the lots brought in.",
     [](const FigureInputs& in) { return in.income / in.head_in; }},
    {FigureId::pounds_per_pound_gain, "pounds_per_pound_gain", "Lbs./Lb.Gain:", 2,
     "lb per lb of gain", true, FigureNeeds::nothing,
     "lb of the reference feed fed per lb of gain.",
     [](const FigureInputs& in) { return in.totals.reference_feed_pounds / in.gain; }},
    {FigureId::return_per_head, "return_per_head", "Return/ Hd.-in:", 2, "$ per head in", true, FigureNeeds::nothing,
     "$ a head: income less total cost (cattle and keep); negative for a loss.",
     [](const FigureInputs& in) { return in.net_return / in.head_in; }},
    {FigureId::return_on_investment, "return_on_investment", "Return on Investment(%):", 2,
     "% of costs", true, FigureNeeds::nothing,
     "Percent: income less total cost, as a percent of total cost (cattle and keep); negative for a loss.",
     [](const FigureInputs& in) { return (in.net_return / in.total_cost) * 100; }},
    {FigureId::cost_of_gain, "cost_of_gain", "Cost of Gain $/CWT:", 2,
     "$ per cwt of gain", false, FigureNeeds::nothing,
     "$ per 100 lb gained: the keep over the gain x 100, without the cattle.",
     [](const FigureInputs& in) { return (in.lot_cost_total / in.gain) * 100; }},
    {FigureId::breakeven_with_purchase, "breakeven_with_purchase", "Breakeven incl. Purchase $/CWT:", 2,
     "$ per cwt", false, FigureNeeds::nothing,
     "$ per 100 lb out: (purchase cost + keep) over the out weight (purchase weight + gain) x 100, the price a "
       "hundredweight must bring to cover the cattle and their keep.",
     [](const FigureInputs& in) { return per_cwt_out(in.total_cost, in.totals); }},
}};

// Checks that index_of of each entry's id is its own position; the static_assert below runs it at
// compile time.
constexpr bool in_id_order() {
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    if (index_of(kTable[i].id) != i) return false;
  }
  return true;
}
static_assert(in_id_order(), "the table lists the figures in FigureId order");

}  // namespace

// Total cost is summed in WideCurrency counts from the keep and the purchase cost, and net return
// subtracts that same count from income. Each of the two dollar amounts therefore rounds once. The
// values are listed in the order of FigureInputs' members.
FigureInputs figure_inputs(const RunTotals& t, double roughage_fraction) {
  const WideCurrency total_cost_count = WideCurrency{t.lot_cost_total} + t.purchase_cost;
  return FigureInputs{t,
                      roughage_fraction,
                      static_cast<double>(t.head_in),
                      static_cast<double>(t.head_days),
                      t.purchase_weight,
                      t.gain,
                      t.feed_dry_matter,
                      currency_dollars(t.purchase_cost),
                      currency_dollars(t.lot_cost_total),
                      dollars(total_cost_count),
                      dollars(WideCurrency{t.income} - total_cost_count),
                      currency_dollars(t.income)};
}

// Returns the single constant table, so the reference stays valid for the whole program.
const std::array<FigureDefinitionEntry, kFigureCount>& figure_table() { return kTable; }

}  // namespace closeout
