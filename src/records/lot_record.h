#pragma once
// lotfile.ybx: one 900-byte record per lot. Only the fields this program reads.

#include <cstdint>
#include <string>

#include "byte_view.h"

namespace closeout {

inline constexpr std::size_t kLotRecordLength = 900;
inline constexpr const char* kLotFileName = "lotfile.ybx";

struct LotRecord {
  std::string lot_name;        // text 12 at 4
  std::string origin;          // text 15 at 16
  std::string start_date;      // text 10 at 31: "MM....YYYY"
  float breed_factor = 0;      // at 45
  std::string age_code;        // text 1 at 49
  float purchase_weight = 0;   // at 50
  std::int64_t purchase_cost = 0;  // currency at 54, ten-thousandths of a dollar
  float steer_count = 0;       // at 62
  float heifer_count = 0;      // at 66
  float bull_count = 0;        // at 70
  std::int32_t head_in = 0;    // at 74
  float in_weight = 0;         // at 82
  float closing_figure_1 = 0;  // at 706
  float closing_figure_2 = 0;  // at 710
  float closing_figure_3 = 0;  // at 714
  std::string facility_name;   // text 12 at 730
  std::int64_t feed_cost = 0;      // currency at 746
  std::int64_t other_cost_1 = 0;   // currency at 754
  std::int64_t other_cost_2 = 0;   // currency at 762
  float feed_dry_matter = 0;   // at 770
  std::int32_t head_days = 0;  // at 774
  float deads = 0;             // at 786
  float realizer_count_1 = 0;  // at 790
  float sold_count_1 = 0;      // at 798
  float sold_count_2 = 0;      // at 802
  float realizer_count_2 = 0;  // at 806
  float gain = 0;              // at 810
  std::int64_t income = 0;     // currency at 814
};

LotRecord decode_lot(const ByteView& record);

}  // namespace closeout
