#include "records/treatment_record.h"

namespace closeout {

TreatmentRecord decode_treatment(const ByteView& record) {
  TreatmentRecord treatment;
  treatment.lot_name = record.text(4, 12);
  treatment.treatment_cost = record.i64(41);
  return treatment;
}

}  // namespace closeout
