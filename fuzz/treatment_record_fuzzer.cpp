// veteri.nfv / medica.nfv as a fuzz input: lot names and treatment costs.
#include "compile/run_totals.h"
#include "fuzz/record_file_fuzzing.h"
#include "records/treatment_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace closeout;
  fuzz::fuzz_record_file(data, size, kTreatmentRecordLength, &decode_treatment, [](const TreatmentRecord& treatment) {
    fuzz::check_record_text(treatment.lot_name);
    fuzz::check_number(currency_dollars(treatment.treatment_cost));
  });
  return 0;
}
