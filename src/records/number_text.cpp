#include "records/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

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

}  // namespace

std::string fixed_text(double value, int decimals, char decimal_separator) {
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
