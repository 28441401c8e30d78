// lotfile.ybx as a fuzz input: every record decodes, and what the compile
// run takes from it (texts, closing sum, numbers) is safe to use and print.
#include <cfloat>
#include <cmath>

#include "compile/checked_sum.h"
#include "compile/run_totals.h"
#include "fuzz/record_file_fuzzing.h"
#include "records/lot_record.h"

// Each whole record of the input, and one record past its end, reaches this lambda only after
// fuzz_record_file has checked that it encodes and decodes back to itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace closeout;
  fuzz::fuzz_record_file(data, size, kLotRecordLength, &decode_lot, [](const LotRecord& lot) {
    for (const std::string* text : {&lot.lot_name, &lot.origin, &lot.start_date, &lot.age_code, &lot.facility_name}) {
      fuzz::check_record_text(*text);
    }
    fuzz::require(lot.lot_name.size() == 12 && lot.start_date.size() == 10, "texts are read at full width");
    // The sum is formed in double. round_to_float then decides whether it can be taken as a float.
    const double sum = (static_cast<double>(lot.closing_figure_1) + lot.closing_figure_3) + lot.closing_figure_2;
    float closing_sum = 0;
    if (round_to_float(sum, &closing_sum)) {
      fuzz::require(std::isfinite(closing_sum), "a closing sum taken as a float is finite");
    } else {
      fuzz::require(!std::isfinite(sum) || std::fabs(sum) > FLT_MAX, "only a closing sum beyond a float faults");
    }
    for (float value : {lot.breed_factor, lot.purchase_weight, lot.steer_count, lot.in_weight, lot.gain}) {
      fuzz::check_number(value);
    }
    for (std::int64_t currency : {lot.purchase_cost, lot.income, lot.feed_cost}) {
      // Currency fields are int64 and are checked as the amount currency_dollars makes of them,
      // which is the value the report prints.
      fuzz::check_number(currency_dollars(currency));
    }
  });
  return 0;
}
