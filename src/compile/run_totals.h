#pragma once
// The sums of one compile run over every directory read. Each total keeps
// the numeric kind of the fields it adds: float totals are rounded to float
// after every addition, whole-number and currency totals are exact 64-bit
// sums (currency counts ten-thousandths of a dollar).

#include <cstdint>

namespace closeout {

struct RunTotals {
  // Pounds per fed unit of the reference feed; replaced (not summed) by the
  // last ration record found, 1 until one is found.
  float reference_feed_factor = 1;

  std::int64_t head_in = 0;
  float head_sold = 0;
  float deads = 0;
  float realizers = 0;
  std::int64_t purchase_cost = 0;  // currency
  float purchase_weight = 0;
  float gain = 0;
  std::int64_t head_days = 0;
  std::int64_t income = 0;          // currency
  std::int64_t feed_cost = 0;       // currency
  std::int64_t lot_cost_total = 0;  // currency
  float feed_dry_matter = 0;

  double reference_feed_pounds = 0;
  double reference_feed_cost = 0;  // dollars
  std::int64_t vet_med_cost = 0;   // currency

  float market_weight_sum = 0;
  float market_head = 0;
  std::int64_t quality_graded_head = 0;
  std::int64_t choice_head = 0;
  std::int64_t yield_graded_head = 0;
  std::int64_t yg45_head = 0;
  float dress_weighted = 0;
  float dress_head = 0;

  std::int64_t lots_included = 0;
};

// Currency counts to dollars.
inline double currency_dollars(std::int64_t count) { return static_cast<double>(count) / 10000.0; }

}  // namespace closeout
