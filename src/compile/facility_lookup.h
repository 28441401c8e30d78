#pragma once
// A lot's facility as the facility filter finds it: the first record of the
// directory's facility file whose name, trimmed and case ignored, is the
// lot's facility name.

#include <optional>
#include <string>
#include <unordered_map>

#include "compile/choices.h"
#include "records/lot_record.h"
#include "records/record_file.h"
#include "records/status.h"

namespace closeout {

// The factor of the first facility named `folded_name` (trimmed, lower
// case); absent when the file has no facility of that name.
Status first_facility_factor(const RecordFile& facility_file, const std::string& folded_name,
                             std::optional<float>* factor);

// The facility type of each lot of one directory, each facility name looked
// up once.
class FacilityTypeFinder {
 public:
  explicit FacilityTypeFinder(const RecordFile& facility_file) : facility_file_(facility_file) {}

  // Null when the file has no facility of the lot's name, or when its factor
  // is no type's.
  Status type_of(const LotRecord& lot, const FacilityType** type);

 private:
  const RecordFile& facility_file_;
  std::unordered_map<std::string, std::optional<float>> factors_;  // by folded name
  std::unordered_map<std::string, const FacilityType*> types_;     // by the name as stored
};

}  // namespace closeout
