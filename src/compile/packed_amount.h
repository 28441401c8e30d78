#pragma once
// A feed issue's amount or cost in 32 bits where it can be: these are read
// from short decimal texts ("-125.9", "-360.28"), and a value that is a
// whole number of hundredths (or thousandths...) is kept as that number and
// its decimals, and given back bit for bit. Any other value is kept whole
// beside the packed ones.

#include <cstdint>
#include <cstring>
#include <vector>

namespace closeout {

class PackedAmounts {
 public:
  // The packed form of `value`; kWhole when it is kept whole (in *whole).
  static constexpr std::uint32_t kWhole = 7;
  static std::uint32_t pack(double value, std::vector<double>* whole) {
    for (std::uint32_t decimals = 0; decimals < kWhole; ++decimals) {
      const double scaled = value * kPowers[decimals];
      if (!(scaled > -kLimit && scaled < kLimit)) break;  // and not a number
      const auto digits = static_cast<std::int32_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
      if (same_bits(static_cast<double>(digits) / kPowers[decimals], value)) {
        return static_cast<std::uint32_t>(digits) << 3 | decimals;
      }
    }
    whole->push_back(value);
    return kWhole;
  }
  // The value packed as `packed`; a value kept whole is whole[*next_whole],
  // and *next_whole moves on.
  static double unpack(std::uint32_t packed, const std::vector<double>& whole, std::size_t* next_whole) {
    const std::uint32_t decimals = packed & 7;
    if (decimals == kWhole) return whole[(*next_whole)++];
    return static_cast<double>(static_cast<std::int32_t>(packed) >> 3) / kPowers[decimals];
  }

 private:
  static constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  static constexpr double kLimit = 1 << 28;  // the digits fit in 29 bits with their sign
  static bool same_bits(double a, double b) {
    std::uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
  }
};

}  // namespace closeout
