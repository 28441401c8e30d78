#pragma once
// Numbers to the texts the report prints, and texts to numbers the way the
// criteria window's entries and the feed records' amounts are read. Nothing
// here depends on the process locale.

#include <string>
#include <string_view>

namespace closeout {

// The format patterns "0.00", "0.0" and "0" (decimals 2, 1, 0): the value is
// first rounded to 15 significant digits, then half away from zero to the
// decimals, so 2.675 gives "2.68". No grouping; a minus sign only when the
// printed value is not zero. A value that is not finite gives "n/a".
std::string fixed_text(double value, int decimals, char decimal_separator = '.');
// The same text appended to *out: the lot lists print hundreds of
// thousands of figures.
void append_fixed_text(std::string* out, double value, int decimals, char decimal_separator = '.');
// The same by the rounding of the digits as texts, for any finite value;
// fixed_text takes a shorter way where exact integer arithmetic reaches.
std::string fixed_text_from_digits(double value, int decimals, char decimal_separator = '.');

// The shortest general form with at most significant_digits digits: no
// trailing zeros, no zero before the point of a number between -1 and 1
// (".5"), and an exponent form "1.234568E+07" for large and small values.
std::string general_text(double value, int significant_digits, char decimal_separator = '.');

// A 32-bit float in its general form, seven significant digits: 1.1f gives
// "1.1", 0.95f gives ".95". Texts of floats are compared through this.
std::string single_text(float value, char decimal_separator = '.');

// Reads a leading number: skips spaces and tabs, then an optional sign,
// digits, an optional point and digits, an optional exponent (E, e, D or d,
// optional sign, digits); reading stops at anything else. No digits gives 0.
// A number beyond the double range gives an infinity.
double number_from_text(std::string_view text);

// True when the whole text is a number: surrounding spaces allowed, an
// optional sign, digits and an optional fraction (at least one digit).
bool is_plain_number(std::string_view text);

}  // namespace closeout
