/*
 * Finds a lot's facility type by scanning the directory's facility file in record order for the
 * first name that matches once trimmed and lower-cased. FacilityTypeFinder caches at two levels.
 * It keys by the name as stored, to skip folding on repeats, and by the folded name, so names that
 * differ only in case or spacing scan the file once.
 */
#include "compile/facility_lookup.h"

#include "compile/lot_classification.h"
#include "reading/data_files.h"
#include "records/facility_record.h"
#include "records/text.h"

namespace closeout {

Status first_facility_factor(const RecordFile& facility_file, const std::string& folded_name,
                             std::optional<float>* factor) {
  factor->reset();
  // Records are numbered from 1. A read failure stops the scan and is returned with factor left
  // empty.
  for (std::uint64_t g = 1; g <= facility_file.whole_records(); ++g) {
    FacilityRecord record;
    Status status = read_record(facility_file, g, &decode_facility, &record);
    if (!status.ok()) return status;
    if (folded(record.facility_name) == folded_name) {
      *factor = record.facility_factor;
      return Status::Ok();
    }
  }
  return Status::Ok();
}

Status FacilityTypeFinder::type_of(const LotRecord& lot, const FacilityType** type) {
  // Most lots of a directory share a few facilities, stored alike.
  if (const auto known = types_.find(lot.facility_name); known != types_.end()) {
    *type = known->second;
    return Status::Ok();
  }
  *type = nullptr;
  std::string name = folded(lot.facility_name);
  auto found = factors_.find(name);
  if (found == factors_.end()) {
    std::optional<float> factor;
    Status status = first_facility_factor(facility_file_, name, &factor);
    if (!status.ok()) return status;
    found = factors_.emplace(std::move(name), factor).first;
  }
  // type stays null when no facility matched or the factor maps to no type. That null is cached
  // too, so the name is never scanned for again.
  if (found->second) *type = facility_type_of(*found->second);
  types_.emplace(lot.facility_name, *type);
  return Status::Ok();
}

}  // namespace closeout
