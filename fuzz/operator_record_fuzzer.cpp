// maildata.ybx as a fuzz input: the five texts of the report heading.
#include "fuzz/record_file_fuzzing.h"
#include "records/operator_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace closeout;
  fuzz::fuzz_record_file(data, size, kOperatorRecordLength, &decode_operator, [](const OperatorRecord& op) {
    for (const std::string* text :
         {&op.operator_name, &op.address_line_1, &op.phone_digits, &op.address_line_2, &op.address_line_3}) {
      fuzz::check_record_text(*text);
    }
  });
  return 0;
}
