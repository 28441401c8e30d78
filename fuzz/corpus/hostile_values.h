#pragma once
// Values that records from old disks, backups and other programs hold, and
// that a reader must survive: every float class, currency at its limits,
// texts with bytes a terminal or a JSON reader would choke on.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace closeout::fuzz_corpus {

inline std::vector<float> hostile_floats() {
  return {std::numeric_limits<float>::quiet_NaN(), INFINITY, -INFINITY, FLT_MAX, -FLT_MAX,
          std::numeric_limits<float>::denorm_min(), -0.0f, 1e-30f, 3e38f};
}

inline std::vector<std::int64_t> hostile_currencies() {
  return {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
          std::numeric_limits<std::int64_t>::max() / 2 + 1, -1};
}

inline std::vector<std::string> hostile_texts() {
  return {std::string("NUL\0INSIDE", 10), "\x80\x81\x8D\x8F\x90\x9D\x9F\xA0\xFF", "caf\xE9, \"quoted\"",
          "line\r\nbreak", "\t\x1B[31mred", "\\..\\..\\", std::string(12, '\xFF')};
}

// Texts of numbers as a feed record may hold them (15 characters at most).
inline std::vector<std::string> hostile_amounts() {
  return {"-12.5", "1e999", "-1E308", "   -", "1d5", "0x10", ".5", "-.", "999999999999999", "-4.9e-324",
          "1e-99999", "+-3", "  -250 lb", "NaN", "inf"};
}

}  // namespace closeout::fuzz_corpus
