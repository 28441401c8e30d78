#include "records/number_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

namespace closeout {
namespace {

// The digits and decimal exponent of a value rounded to `digits` significant
// digits: value = d1.d2d3... x 10^exponent.
struct Scientific {
  std::string digits;
  int exponent = 0;
};

Scientific scientific(double value, int digits) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                              std::chars_format::scientific, digits - 1);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  Scientific out;
  std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') out.digits += text[i];
  }
  out.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  return out;
}

// Adds one unit in the last place of a string of decimal digits.
void increment_digits(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string strip_trailing_zeros(std::string digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

constexpr std::uint64_t kPowersOfTen[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL};

// The value rounded to 15 significant digits as scientific() rounds it (to
// nearest, ties to even, on the exact binary value): |value| = digits x
// 10^(exponent - 14), 10^14 <= digits < 10^15. Exact integer arithmetic,
// for 0.001 <= |value| < 10^15 only (false elsewhere): the lot lists print
// hundreds of thousands of figures, and this takes a fraction of the time.
bool fifteen_digits(double value, std::uint64_t* digits, int* exponent) {
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1e-3 && magnitude < 1e15)) return false;
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased_exponent = static_cast<int>(bits >> 52);  // a normal number here
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased_exponent;  // magnitude = mantissa / 2^shift, 3 <= shift <= 62 here
  __extension__ typedef unsigned __int128 Wide;
  // log10(2^(e - 1)) rounded down, e the exponent of a mantissa in [1/2, 1): at
  // most one below the decimal exponent, which the loop then finds.
  int decimal_exponent = ((biased_exponent - 1023) * 1233) >> 12;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = 14 - decimal_exponent;
    if (scale < 0 || scale > 17) return false;
    const Wide scaled = static_cast<Wide>(mantissa) * kPowersOfTen[scale];
    std::uint64_t whole = static_cast<std::uint64_t>(scaled >> shift);
    if (whole < kPowersOfTen[14]) {
      --decimal_exponent;
      continue;
    }
    if (whole >= kPowersOfTen[15]) {
      ++decimal_exponent;
      continue;
    }
    const Wide rest = scaled & ((static_cast<Wide>(1) << shift) - 1);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
    if (whole == kPowersOfTen[15]) {
      whole = kPowersOfTen[14];
      ++decimal_exponent;
    }
    *digits = whole;
    *exponent = decimal_exponent;
    return true;
  }
  return false;
}

// digits / 10^k rounded half up, the divisor a constant in each case so
// that no division instruction is needed.
template <int K>
std::uint64_t divided_half_up(std::uint64_t digits) {
  if constexpr (K == 0) {
    return digits;
  } else {
    return (digits + kPowersOfTen[K] / 2) / kPowersOfTen[K];
  }
}

template <int... K>
std::uint64_t divided_half_up(std::uint64_t digits, int k, std::integer_sequence<int, K...>) {
  std::uint64_t result = 0;
  ((k == K ? (result = divided_half_up<K>(digits), true) : false) || ...);
  return result;
}

}  // namespace

std::string fixed_text(double value, int decimals, char decimal_separator) {
  std::string text;
  append_fixed_text(&text, value, decimals, decimal_separator);
  return text;
}

void append_fixed_text(std::string* out, double value, int decimals, char decimal_separator) {
  if (!std::isfinite(value)) {
    out->append("n/a");
    return;
  }
  std::uint64_t digits = 0;
  int exponent = 0;
  const std::size_t places = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
  // The value times 10^places, rounded half up to a whole number: the kept
  // digits. Rounding to 15 significant digits first moves the value by at
  // most half a unit of its 15th digit, less than 10^-14 of it; where the
  // value times 10^places (computed to within 2^-53 of itself) lies farther
  // than that from a half, both roundings keep the same whole number, and
  // floating point finds it. Nearer a half, exact integer arithmetic does.
  std::uint64_t kept = 0;
  bool found = false;
  if (decimals <= 3) {
    const double scaled = std::fabs(value) * static_cast<double>(kPowersOfTen[places]);
    if (scaled < 1e15) {
      const double below = std::floor(scaled);
      if (std::fabs(scaled - (below + 0.5)) > scaled * 1e-14) {
        kept = static_cast<std::uint64_t>(below) + (scaled - below > 0.5 ? 1 : 0);
        found = true;
      } else if (fifteen_digits(value, &digits, &exponent)) {
        // digits x 10^(exponent - 14 + places), rounded half away from zero.
        const int shift = exponent - 14 + static_cast<int>(places);
        kept = shift >= 0 ? digits * kPowersOfTen[shift]
                          : divided_half_up(digits, -shift, std::make_integer_sequence<int, 18>());
        found = true;
      }
    }
  }
  if (found) {
    // Constant divisors, one for each number of places.
    std::uint64_t whole = kept;
    std::uint64_t fraction = 0;
    switch (places) {
      case 1: whole = kept / 10, fraction = kept % 10; break;
      case 2: whole = kept / 100, fraction = kept % 100; break;
      case 3: whole = kept / 1000, fraction = kept % 1000; break;
      default: break;
    }
    char text[48];
    char* end = text;
    if (value < 0 && kept != 0) *end++ = '-';
    end = std::to_chars(end, text + sizeof text, whole).ptr;
    if (places > 0) {
      *end++ = decimal_separator;
      for (std::size_t i = places; i-- > 0;) {
        end[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
      }
      end += places;
    }
    out->append(text, static_cast<std::size_t>(end - text));
    return;
  }
  out->append(fixed_text_from_digits(value, decimals, decimal_separator));
}

std::string fixed_text_from_digits(double value, int decimals, char decimal_separator) {
  if (!std::isfinite(value)) return "n/a";
  std::size_t places = static_cast<std::size_t>(decimals < 0 ? 0 : decimals);
  std::string whole = "0";
  std::string fraction;
  if (value != 0) {
    Scientific s = scientific(value, 15);
    int point = s.exponent + 1;  // digits before the point
    if (point <= 0) {
      fraction = std::string(static_cast<std::size_t>(-point), '0') + s.digits;
    } else if (static_cast<std::size_t>(point) >= s.digits.size()) {
      whole = s.digits + std::string(static_cast<std::size_t>(point) - s.digits.size(), '0');
    } else {
      whole = s.digits.substr(0, static_cast<std::size_t>(point));
      fraction = s.digits.substr(static_cast<std::size_t>(point));
    }
  }
  fraction.resize(places + 1, '0');
  bool round_up = fraction[places] >= '5';  // half away from zero: the sign is added after
  std::string kept = whole + fraction.substr(0, places);
  if (round_up) increment_digits(kept);
  std::string integer_part = kept.substr(0, kept.size() - places);
  std::size_t first = integer_part.find_first_not_of('0');
  integer_part = first == std::string::npos ? "0" : integer_part.substr(first);
  std::string fraction_part = kept.substr(kept.size() - places);

  bool zero = kept.find_first_not_of('0') == std::string::npos;
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += integer_part;
  if (places > 0) {
    out += decimal_separator;
    out += fraction_part;
  }
  return out;
}

std::string general_text(double value, int significant_digits, char decimal_separator) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  // A whole number of no more digits than are shown prints as its digits.
  if (significant_digits >= 1 && significant_digits <= 15 && value == std::trunc(value) &&
      std::fabs(value) < static_cast<double>(kPowersOfTen[significant_digits])) {
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, static_cast<std::int64_t>(value));
    return std::string(text, result.ptr);
  }
  Scientific s = scientific(value, significant_digits);
  std::string sign = value < 0 ? "-" : "";
  if (s.exponent < -4 || s.exponent >= significant_digits) {
    std::string rest = strip_trailing_zeros(s.digits.substr(1));
    std::string out = sign + s.digits.substr(0, 1);
    if (!rest.empty()) out += decimal_separator + rest;
    int magnitude = s.exponent < 0 ? -s.exponent : s.exponent;
    out += s.exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
  }
  std::string whole;
  std::string fraction;
  if (s.exponent < 0) {
    fraction = std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
  } else {
    whole = s.digits.substr(0, static_cast<std::size_t>(s.exponent) + 1);
    fraction = s.digits.substr(static_cast<std::size_t>(s.exponent) + 1);
  }
  fraction = strip_trailing_zeros(fraction);
  std::string out = sign + whole;  // no zero before the point: ".5"
  if (!fraction.empty()) out += decimal_separator + fraction;
  return out;
}

std::string single_text(float value, char decimal_separator) {
  return general_text(static_cast<double>(value), 7, decimal_separator);
}

double number_from_text(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  auto take_digits = [&](std::string* digits) {
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') *digits += text[i++];
  };
  std::string whole;
  std::string fraction;
  take_digits(&whole);
  if (i < text.size() && text[i] == '.') {
    ++i;
    take_digits(&fraction);
  }
  if (whole.empty() && fraction.empty()) return 0;
  int exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    bool negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negative = text[j++] == '-';
    std::string digits;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') digits += text[j++];
    if (!digits.empty()) {
      // Clamped: any exponent this large already over- or underflows.
      long long magnitude = 0;
      for (char c : digits) magnitude = std::min(magnitude * 10 + (c - '0'), 100000LL);
      exponent = static_cast<int>(negative ? -magnitude : magnitude);
    }
  }
  std::string mantissa = (whole.empty() ? "0" : whole) + (fraction.empty() ? "" : "." + fraction);
  std::string full = (number == "-" ? "-" : "") + mantissa + "e" + std::to_string(exponent);
  double value = 0;
  auto result = std::from_chars(full.data(), full.data() + full.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Overflow when the leading significant digit stands at or above the units place.
    std::size_t lead = whole.find_first_not_of('0');
    long long magnitude = lead != std::string::npos
                              ? static_cast<long long>(whole.size() - lead) + exponent
                              : exponent - static_cast<long long>(std::min(fraction.find_first_not_of('0'),
                                                                           fraction.size()));
    double huge = std::numeric_limits<double>::infinity();
    value = magnitude > 0 ? huge : 0.0;
    if (number == "-") value = -value;
  }
  return value;
}

bool is_plain_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  return digits > 0 && i == text.size();
}

}  // namespace closeout
