// oxfeed.ybx as a fuzz input: feed names and pound factors of every record.
#include "fuzz/record_file_fuzzing.h"
#include "records/ration_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace closeout;
  fuzz::fuzz_record_file(data, size, kRationRecordLength, &decode_ration, [](const RationRecord& ration) {
    fuzz::check_record_text(ration.feed_name);
    fuzz::check_number(ration.pound_factor);
  });
  return 0;
}
