#pragma once
// market.ybx: one 247-byte record per sale of cattle of a lot.

#include <array>
#include <cstdint>
#include <string>

#include "byte_view.h"

namespace closeout {

inline constexpr std::size_t kMarketRecordLength = 247;
inline constexpr const char* kMarketFileName = "market.ybx";

// The field that the indexed reading keys a sale by before decoding it.
inline constexpr TextField kMarketLotNameField{4, 12};

struct MarketRecord {
  std::string lot_name;                        // text 12 at 4
  std::array<float, 3> sale_head_count{};      // at 27, 31, 35
  float sale_weight_per_head = 0;              // at 56
  std::array<std::int16_t, 4> quality_grade_count{};  // at 76, 78, 80, 82
  std::array<std::int16_t, 7> yield_grade_count{};    // at 90 .. 102
  float dressing_fraction = 0;                 // at 104
  std::array<float, 3> carcass_head_count{};   // at 192, 196, 200
};

MarketRecord decode_market(const ByteView& record);

}  // namespace closeout
