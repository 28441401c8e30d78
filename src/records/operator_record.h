#pragma once
// maildata.ybx: record 1 holds the operation's name, address and phone.

#include <string>

#include "byte_view.h"

namespace closeout {

inline constexpr std::size_t kOperatorRecordLength = 97;
inline constexpr const char* kOperatorFileName = "maildata.ybx";

struct OperatorRecord {
  std::string operator_name;   // text 25 at 2
  std::string address_line_1;  // text 20 at 27
  std::string phone_digits;    // text 10 at 47
  std::string address_line_2;  // text 20 at 57
  std::string address_line_3;  // text 20 at 77
};

OperatorRecord decode_operator(const ByteView& record);

}  // namespace closeout
