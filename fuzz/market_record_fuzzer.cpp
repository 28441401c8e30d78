// market.ybx as a fuzz input: head counts, weights, grade counts and the
// dressing fraction of every record.
#include "fuzz/record_file_fuzzing.h"
#include "records/market_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace closeout;
  fuzz::fuzz_record_file(data, size, kMarketRecordLength, &decode_market, [](const MarketRecord& market) {
    fuzz::check_record_text(market.lot_name);
    for (float head : market.sale_head_count) fuzz::check_number(head);
    for (float head : market.carcass_head_count) fuzz::check_number(head);
    fuzz::check_number(market.sale_weight_per_head);
    fuzz::check_number(market.dressing_fraction);
  });
  return 0;
}
