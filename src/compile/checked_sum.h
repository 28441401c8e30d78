#pragma once
// Additions that report an arithmetic fault instead of carrying on with an
// infinite, NaN or wrapped total. Each returns false on a fault; the caller
// abandons the directory it is reading.

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace closeout {

// total = float(total + term): rounded to float after this one addition.
[[nodiscard]] inline bool add_checked(float& total, float term) {
  total = total + term;
  return std::isfinite(total);
}

[[nodiscard]] inline bool add_checked(double& total, double term) {
  total = total + term;
  return std::isfinite(total);
}

// Whole-number and currency totals: exact, faulting only past the 64-bit range.
[[nodiscard]] inline bool add_checked(std::int64_t& total, std::int64_t term) {
  return !__builtin_add_overflow(total, term, &total);
}

// Rounds a value computed in double once to float; a value beyond the float
// range is an overflow, as is anything not finite.
[[nodiscard]] inline bool round_to_float(double value, float* out) {
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return false;
  *out = static_cast<float>(value);
  return true;
}

}  // namespace closeout
