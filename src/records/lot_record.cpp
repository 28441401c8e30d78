/*
 * Decodes a 900-byte lot record into a LotRecord by fixed byte offsets: texts, 32-bit floats,
 * 32-bit integers and 64-bit currency counts. No field is read between offset 86, where in_weight
 * ends, and 706, where the closing figures begin.
 */
#include "records/lot_record.h"

namespace closeout {

LotRecord decode_lot(const ByteView& record) {
  LotRecord lot;
  lot.lot_name = record.text(4, 12);
  lot.origin = record.text(16, 15);
  lot.start_date = record.text(31, 10);
  lot.breed_factor = record.f32(45);
  lot.age_code = record.text(49, 1);
  lot.purchase_weight = record.f32(50);
  // Kept as the raw integer count; no scaling to dollars happens here.
  lot.purchase_cost = record.i64(54);
  lot.steer_count = record.f32(62);
  lot.heifer_count = record.f32(66);
  lot.bull_count = record.f32(70);
  lot.head_in = record.i32(74);
  lot.in_weight = record.f32(82);
  lot.closing_figure_1 = record.f32(706);
  lot.closing_figure_2 = record.f32(710);
  lot.closing_figure_3 = record.f32(714);
  lot.facility_name = record.text(730, 12);
  lot.feed_cost = record.i64(746);
  lot.other_cost_1 = record.i64(754);
  lot.other_cost_2 = record.i64(762);
  lot.feed_dry_matter = record.f32(770);
  lot.head_days = record.i32(774);
  lot.deads = record.f32(786);
  lot.realizer_count_1 = record.f32(790);
  lot.sold_count_1 = record.f32(798);
  lot.sold_count_2 = record.f32(802);
  lot.realizer_count_2 = record.f32(806);
  lot.gain = record.f32(810);
  lot.income = record.i64(814);
  return lot;
}

}  // namespace closeout
