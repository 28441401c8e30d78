/*
 * Reads a decimal number from text quickly. It skips leading spaces and tabs, then takes an
 * optional sign, digits and at most one point, and stops at the first other character. Any text it
 * cannot convert exactly goes to number_from_text: more than 15 significant digits, 23 or more
 * fraction digits, or an exponent.
 */
#include "compile/fast_number_text.h"

#include <array>
#include <cstdint>

#include "compile/number_text.h"

namespace closeout {
namespace {

// Every power up to 1e22 is exact in a double. fraction_digits indexes this table, which is why 23
// fraction digits fall back.
constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double fast_number_from_text(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Up to 15 significant digits make a whole number that a double holds
  // exactly; divided by an exact power of ten it rounds once, correctly, as
  // the full conversion does.
  std::uint64_t digits = 0;
  int significant = 0;
  int fraction_digits = 0;
  bool any_digit = false;
  bool in_fraction = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !in_fraction) {
      in_fraction = true;
      continue;
    }
    if (!is_digit(c)) break;
    any_digit = true;
    // Leading zeros are not significant. For example, "0.000123" counts 3 significant digits and 6
    // fraction digits, giving 123 / 1e6.
    if (digits != 0 || c != '0') ++significant;
    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    if (in_fraction) ++fraction_digits;
    if (significant > 15 || fraction_digits >= static_cast<int>(kPowersOfTen.size())) return number_from_text(text);
  }
  // Text with no digit, such as a blank, a lone sign or a lone point, reads as 0.
  if (!any_digit) return 0;
  // An exponent marked E or D, in either case, is left to the full conversion.
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    return number_from_text(text);
  }
  // For example, "-12.50" gives digits 1250 and fraction_digits 2, so 1250 / 100 = 12.5, negated.
  const double value = static_cast<double>(digits) / kPowersOfTen[static_cast<std::size_t>(fraction_digits)];
  return negative ? -value : value;
}

}  // namespace closeout
