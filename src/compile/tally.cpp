/*
 * Adds one part's lots, feed issues, treatments and sales to its totals; the first failed addition
 * sets out_of_range.
 */
#include "compile/tally.h"

#include "compile/lot_accumulation.h"

namespace closeout {

void tally_lot(const LotRecord& lot, float reference_feed_factor, Tally* tally) {
  // Counted even out of range: the part still holds the lot.
  const bool counted = add_lots_included(1, &tally->totals).ok();
  // Once out of range, only the lot count keeps growing; factor and fields are skipped.
  if (tally->out_of_range) return;
  tally->totals.reference_feed_factor = reference_feed_factor;
  tally->out_of_range = !counted || !add_lot_fields(lot, &tally->totals).ok();
}


void tally_treatment(std::int64_t treatment_cost, Tally* tally) {
  if (tally->out_of_range) return;
  tally->out_of_range = !add_treatment(treatment_cost, &tally->totals).ok();
}

void tally_sale(const Sale& sale, Tally* tally) {
  if (tally->out_of_range) return;
  tally->out_of_range = !add_sale(sale.record, sale.k, &tally->totals).ok();
}

}  // namespace closeout
