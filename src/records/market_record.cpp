/*
 * Decodes a 247-byte market record into a MarketRecord. Each array field is filled in a loop
 * bounded by the array's own size, stepping four bytes for floats and two for the 16-bit counts.
 */
#include "records/market_record.h"

namespace closeout {

MarketRecord decode_market(const ByteView& record) {
  MarketRecord market;
  market.lot_name = record.text(kMarketLotNameField);
  for (std::size_t i = 0; i < market.sale_head_count.size(); ++i) {
    // With three elements the offsets are 27, 31 and 35.
    market.sale_head_count[i] = record.f32(27 + 4 * i);
  }
  market.sale_weight_per_head = record.f32(56);
  for (std::size_t i = 0; i < market.quality_grade_count.size(); ++i) {
    market.quality_grade_count[i] = record.i16(76 + 2 * i);
  }
  for (std::size_t i = 0; i < market.yield_grade_count.size(); ++i) {
    // Seven two-byte counts from 90 end at 104, where the dressing fraction starts.
    market.yield_grade_count[i] = record.i16(90 + 2 * i);
  }
  market.dressing_fraction = record.f32(104);
  for (std::size_t i = 0; i < market.carcass_head_count.size(); ++i) {
    market.carcass_head_count[i] = record.f32(192 + 4 * i);
  }
  return market;
}

}  // namespace closeout
