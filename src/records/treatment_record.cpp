/*
 * Fills a TreatmentRecord from the lot name and cost fields of one treatment record.
 */
#include "records/treatment_record.h"

namespace closeout {

TreatmentRecord decode_treatment(const ByteView& record) {
  TreatmentRecord treatment;
  treatment.lot_name = record.text(kTreatmentLotNameField);
  treatment.treatment_cost = record.i64(kTreatmentCostOffset);
  return treatment;
}

}  // namespace closeout
