/*
 * Checks that fast_number_from_text gives exactly what number_from_text gives: first on
 * hand-picked edge texts (blank, lone signs and points, exponents, long digit runs, trailing
 * junk), then on 200000 texts drawn from a fixed seed, so any mismatch repeats on every run.
 */
#include "reading/fast_number_text.h"

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/number_text.h"

namespace closeout {
namespace {

// Bit for bit what number_from_text gives: the sign of a zero included.
void expect_same_number(const std::string& text) {
  // Comparing bit patterns rather than with == keeps 0.0 and -0.0 apart, as == would count them
  // equal.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(fast_number_from_text(text)),
            std::bit_cast<std::uint64_t>(number_from_text(text)))
      << '"' << text << '"';
}

TEST(FastNumberTextTest, ReadsTheTextsOfFeedRecordsAsNumberFromTextDoes) {
  for (const char* text :
       {"", " ", "-", "+", ".", "-.", "0", "-0", "-0.000", "+0", "1", "-1", "-12.5", "  -12.5", "\t-3", "-.5",
        "12.", "0.1", "0.3", "2.675", "-1234.56789", "12 bu", "1.2.3", "1,5", "abc", "-1.5E3", "1e400", "-1e-5",
        "1D2", "1e", "1e+", "999999999999999", "9999999999999999", "123456789012345.6", "0.0000000000000000000001",
        "0.00000000000000000000001", "000000000000000000012.5", "-9007199254740993", "4.35", "-127.55  ",
        "8.589973e9", "  +17.25xyz"}) {
    expect_same_number(text);
  }
}

TEST(FastNumberTextTest, ReadsManyDrawnNumbersAsNumberFromTextDoes) {
  std::mt19937_64 random(20240521);
  const std::string alphabet = "0123456789012345678901234567890123456789.-+ eE";
  for (int i = 0; i < 200000; ++i) {
    std::string text;
    if (i % 2 == 0) {  // as amounts are written: a sign, digits, a point, digits
      text = (random() % 4 == 0 ? "" : "-") + std::to_string(random() % 100000000000ULL);
      // The point lands at any position from 0 to the text's size, and is inserted only strictly
      // inside, so 0 or the end leaves an integer; for "-123", position 2 gives "-1.23" and 1
      // gives "-.123".
      const std::size_t point = random() % (text.size() + 1);
      if (point > 0 && point < text.size()) text.insert(point, ".");
      text.append(random() % 8, ' ');
    } else {
      // Up to 15 characters; the alphabet repeats the digits four times so digits outnumber signs,
      // points, spaces and exponents.
      for (std::size_t n = random() % 16; n > 0; --n) text += alphabet[random() % alphabet.size()];
    }
    expect_same_number(text);
    // Stops at the first mismatch so one fault does not report thousands of times.
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace closeout
