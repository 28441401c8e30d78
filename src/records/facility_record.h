#pragma once
// facfile.ybx: one 570-byte record per facility.

#include <string>

#include "byte_view.h"

namespace closeout {

inline constexpr std::size_t kFacilityRecordLength = 570;
inline constexpr const char* kFacilityFileName = "facfile.ybx";

struct FacilityRecord {
  std::string facility_name;  // text 12 at 4
  float facility_factor = 0;  // at 566
};

FacilityRecord decode_facility(const ByteView& record);

}  // namespace closeout
