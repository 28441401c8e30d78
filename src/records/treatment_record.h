#pragma once
// veteri.nfv and medica.nfv share this 94-byte layout: one record per treatment.

#include <cstdint>
#include <string>

#include "byte_view.h"

namespace closeout {

inline constexpr std::size_t kTreatmentRecordLength = 94;
inline constexpr const char* kVetFileName = "veteri.nfv";
inline constexpr const char* kMedicineFileName = "medica.nfv";

// The fields that the indexed reading looks at without decoding the record.
inline constexpr TextField kTreatmentLotNameField{4, 12};
inline constexpr std::size_t kTreatmentCostOffset = 41;

struct TreatmentRecord {
  std::string lot_name;               // text 12 at 4
  std::int64_t treatment_cost = 0;    // currency at 41
};

TreatmentRecord decode_treatment(const ByteView& record);

}  // namespace closeout
