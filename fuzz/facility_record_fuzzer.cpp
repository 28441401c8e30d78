// facfile.ybx as a fuzz input: names and facility factors of every record.
#include "fuzz/record_file_fuzzing.h"
#include "records/facility_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace closeout;
  fuzz::fuzz_record_file(data, size, kFacilityRecordLength, &decode_facility, [](const FacilityRecord& facility) {
    fuzz::check_record_text(facility.facility_name);
    fuzz::check_number(facility.facility_factor);
  });
  return 0;
}
