#pragma once
// feed.ybx: one 96-byte record per issue of a feed to a lot.

#include <string>

#include "byte_view.h"

namespace closeout {

inline constexpr std::size_t kFeedRecordLength = 96;
inline constexpr const char* kFeedFileName = "feed.ybx";

// The fields that the indexed reading looks at without decoding the record.
inline constexpr TextField kFeedNameField{4, 12};
inline constexpr TextField kFedAmountField{51, 15};
inline constexpr TextField kFedCostField{66, 15};
inline constexpr TextField kFeedLotNameField{81, 15};

struct FeedRecord {
  std::string feed_name;   // text 12 at 4
  std::string fed_amount;  // text 15 at 51, a number written as text
  std::string fed_cost;    // text 15 at 66, dollars written as text
  std::string lot_name;    // text 15 at 81
};

FeedRecord decode_feed(const ByteView& record);

}  // namespace closeout
