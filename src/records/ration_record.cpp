/*
 * Decodes a feed's name and its pound factor from a ration record.
 */
#include "records/ration_record.h"

namespace closeout {

RationRecord decode_ration(const ByteView& record) {
  RationRecord ration;
  ration.feed_name = record.text(4, 12);
  ration.pound_factor = record.f32(28);
  return ration;
}

}  // namespace closeout
