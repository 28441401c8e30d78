// feed.ybx as a fuzz input: the fed amount and cost are numbers written as
// text, read leniently; whatever the bytes, the reading is a number or an
// infinity, never NaN.
#include <cmath>

#include "fuzz/record_file_fuzzing.h"
#include "records/feed_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace closeout;
  fuzz::fuzz_record_file(data, size, kFeedRecordLength, &decode_feed, [](const FeedRecord& feed) {
    for (const std::string* text : {&feed.feed_name, &feed.fed_amount, &feed.fed_cost, &feed.lot_name}) {
      fuzz::check_record_text(*text);
    }
    for (const std::string* amount : {&feed.fed_amount, &feed.fed_cost}) {
      const double value = number_from_text(*amount);
      fuzz::require(!std::isnan(value), "a number read from text is never NaN");
      if (is_plain_number(*amount)) fuzz::require(std::isfinite(value), "a plain 15-digit number is finite");
      fuzz::check_number(value);
    }
  });
  return 0;
}
