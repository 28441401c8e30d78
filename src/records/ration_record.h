#pragma once
// oxfeed.ybx: one 674-byte record per feed known to the operation.

#include <string>

#include "byte_view.h"

namespace closeout {

inline constexpr std::size_t kRationRecordLength = 674;
inline constexpr const char* kRationFileName = "oxfeed.ybx";

struct RationRecord {
  std::string feed_name;   // text 12 at 4
  float pound_factor = 0;  // at 28: pounds per unit of a feed record's fed amount
};

RationRecord decode_ration(const ByteView& record);

}  // namespace closeout
