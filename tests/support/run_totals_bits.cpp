/*
 * Renders a RunTotals as text, one line per total. Each line holds the total's name, then, for
 * float and double totals, the raw bit pattern followed by the printed value; integer totals print
 * their value alone. Two such strings are equal only when every total matches bit for bit, and a
 * mismatched line names the total that differs.
 */
#include "support/run_totals_bits.h"

#include <bit>
#include <cstdint>
#include <sstream>

namespace closeout::test_support {

std::string totals_bits(const RunTotals& t) {
  std::ostringstream out;
  // bit_cast keeps apart values that print the same but differ in their last bits, such as 0 and
  // -0; the printed value after the bits is only there for reading.
  auto f = [&](const char* name, float v) { out << name << ' ' << std::bit_cast<std::uint32_t>(v) << ' ' << v << '\n'; };
  auto d = [&](const char* name, double v) { out << name << ' ' << std::bit_cast<std::uint64_t>(v) << ' ' << v << '\n'; };
  auto i = [&](const char* name, std::int64_t v) { out << name << ' ' << v << '\n'; };
  f("reference_feed_factor", t.reference_feed_factor);
  i("head_in", t.head_in);
  f("head_sold", t.head_sold);
  f("deads", t.deads);
  f("realizers", t.realizers);
  i("purchase_cost", t.purchase_cost);
  f("purchase_weight", t.purchase_weight);
  f("gain", t.gain);
  i("head_days", t.head_days);
  i("income", t.income);
  i("feed_cost", t.feed_cost);
  i("lot_cost_total", t.lot_cost_total);
  f("feed_dry_matter", t.feed_dry_matter);
  d("reference_feed_pounds", t.reference_feed_pounds);
  d("reference_feed_cost", t.reference_feed_cost);
  i("vet_med_cost", t.vet_med_cost);
  f("market_weight_sum", t.market_weight_sum);
  f("market_head", t.market_head);
  i("quality_graded_head", t.quality_graded_head);
  i("choice_head", t.choice_head);
  i("yield_graded_head", t.yield_graded_head);
  i("yg45_head", t.yg45_head);
  f("dress_weighted", t.dress_weighted);
  f("dress_head", t.dress_head);
  i("lots_included", t.lots_included);
  return out.str();
}

}  // namespace closeout::test_support
