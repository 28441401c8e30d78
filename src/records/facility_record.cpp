/*
 * Decodes a facility record: the 12-character name at byte 4, the float factor at 566.
 */
#include "records/facility_record.h"

namespace closeout {

FacilityRecord decode_facility(const ByteView& record) {
  FacilityRecord facility;
  facility.facility_name = record.text(4, 12);
  facility.facility_factor = record.f32(566);
  return facility;
}

}  // namespace closeout
