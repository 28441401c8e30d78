#include "reading/fast_number_text.h"

#include <array>
#include <cstdint>

#include "records/number_text.h"

namespace closeout {
namespace {

constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double fast_number_from_text(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // Past its blanks, a text of more than 15 characters may hold more digits
  // than a double holds exactly (every stored amount has 15 at most).
  if (text.size() - i > 15) return number_from_text(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // At most 15 digits: a whole number that a double holds exactly; divided
  // by an exact power of ten it rounds once, correctly, as the full
  // conversion does.
  std::uint64_t digits = 0;
  const std::size_t whole_start = i;
  for (; i < text.size() && is_digit(text[i]); ++i) digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
  bool any_digit = i > whole_start;
  std::size_t fraction_digits = 0;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction_start = ++i;
    for (; i < text.size() && is_digit(text[i]); ++i) digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    fraction_digits = i - fraction_start;
    any_digit = any_digit || fraction_digits > 0;
  }
  if (!any_digit) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    return number_from_text(text);
  }
  const double value = static_cast<double>(digits) / kPowersOfTen[fraction_digits];
  return negative ? -value : value;
}

}  // namespace closeout
