/*
 * Tests the number texts of the records code. fixed_text prints a fixed count of decimals with a
 * chosen separator, general_text prints a shortest form of a given number of significant digits,
 * and single_text prints floats. number_from_text and is_plain_number read numbers back from text.
 * Table-driven cases pin exact outputs, and a randomized comparison checks that fixed_text and
 * fixed_text_from_digits always produce the same text.
 */
#include "records/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>

#include <gtest/gtest.h>


namespace closeout {
namespace {

struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

// The double nearest 2.675 lies just below it, so rounding the binary value would give 2.67. The
// expected 2.68 and 1.01 show the value is first taken to 15 significant digits, where it reads
// exactly 2.675, and the half is then rounded away from zero. A negative value that rounds to zero
// prints with no minus sign, and 999.96 shows a carry that adds a digit.
TEST(FixedTextTest, RoundsHalfAwayFromZeroAfterFifteenDigits) {
  const FixedCase cases[] = {
      {500, 2, "500.00"},       {83.333333333333, 2, "83.33"}, {2.675, 2, "2.68"},
      {1.005, 2, "1.01"},       {-2.675, 2, "-2.68"},          {0.5, 0, "1"},
      {-0.5, 0, "-1"},          {1.5, 0, "2"},                 {2.5, 0, "3"},
      {0.05, 1, "0.1"},         {0.04999, 1, "0.0"},           {-0.004, 2, "0.00"},
      {-0.04, 1, "0.0"},        {0, 2, "0.00"},                {-0.0, 1, "0.0"},
      {9.995, 2, "10.00"},      {999.96, 1, "1000.0"},         {600, 0, "600"},
      {150, 1, "150.0"},        {32.014285714, 2, "32.01"},    {28.928571428, 2, "28.93"},
      {1e20, 2, "100000000000000000000.00"},                   {0.001, 2, "0.00"},
      {123456789.125, 2, "123456789.13"},                      {1e-300, 0, "0"},
  };
  for (const FixedCase& c : cases) {
    EXPECT_EQ(fixed_text(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
  }
}

TEST(FixedTextTest, UsesTheGivenSeparatorAndPrintsNotFiniteAsNotAvailable) {
  // The separator replaces only the decimal point; with 0 decimals there is no point to replace.
  EXPECT_EQ(fixed_text(83.333, 2, ','), "83,33");
  EXPECT_EQ(fixed_text(7, 0, ','), "7");
  // Infinities and NaN both print as n/a, whatever the count of decimals.
  EXPECT_EQ(fixed_text(std::numeric_limits<double>::infinity(), 2), "n/a");
  EXPECT_EQ(fixed_text(std::nan(""), 1), "n/a");
}

// fixed_text prints most values by exact integer arithmetic and falls back
// on rounding the digits as texts; both must give the same text for every
// value: random bit patterns, every magnitude, values a hair either side of
// a half, and the binary fractions on which rounding to 15 digits ties.
TEST(FixedTextTest, TheIntegerWayAgreesWithTheDigitWay) {
  // A fixed seed makes every run compare the same values, so any failure reproduces.
  std::mt19937_64 random(20040101);
  int compared = 0;
  auto expect_same = [&](double value) {
    // A negative count of decimals is included so both ways must also agree on that input.
    for (int decimals : {-1, 0, 1, 2, 3}) {
      // An ASSERT inside the lambda leaves only the lambda on failure, so the loop goes on. The
      // value is printed with 17 digits so it can be typed back exactly.
      ASSERT_EQ(fixed_text(value, decimals), fixed_text_from_digits(value, decimals))
          << std::setprecision(17) << value << " to " << decimals;
      ++compared;
    }
  };
  std::uniform_real_distribution<double> magnitude(-4, 16);
  for (int i = 0; i < 100000; ++i) {
    // Magnitudes run from 10^-4 to 10^16 with a random sign. The next call takes the double just
    // below it in size.
    const double value = std::pow(10.0, magnitude(random)) * (random() % 2 ? 1 : -1);
    expect_same(value);
    expect_same(std::nextafter(value, 0.0));
    const std::uint64_t bits = random();
    double any;
    // A random 64-bit pattern reinterpreted as a double reaches subnormals and extreme exponents.
    // Infinities and NaN are skipped.
    std::memcpy(&any, &bits, sizeof any);
    if (std::isfinite(any)) expect_same(any);
    // Whole thousandths below 100000 plus 0.0005 put the value on a half at the fourth decimal, a
    // tie for 3 decimals. The neighbours on either side test the decision one step away.
    const double half = static_cast<double>(random() % 100000000) / 1000 + 0.0005;
    expect_same(half);
    expect_same(std::nextafter(half, 0.0));
    expect_same(std::nextafter(half, 1e300));
    // value / 2^k with a whole value of 15 digits: ties at the 15th digit.
    expect_same(static_cast<double>(random() % 1000000000000000ULL) / static_cast<double>(1ULL << (random() % 8)));
  }
  // Edge values: signed zero, values just below 0.001, values around 10^15 where 15 digits run
  // out, halves such as 9.995 and 99999999999999.95, and a negative half.
  for (double value : {0.0, -0.0, 0.001, 0.00099999999999999, 999999999999999.9, 1e15, 9.995, 99.995,
                       123456789012345.5, 12345678901234.25, 99999999999999.95, -0.005}) {
    expect_same(value);
  }
  // Each of the 100000 rounds makes at least seven calls of five comparisons, 3.5 million in all,
  // so the count proves the loops ran through.
  EXPECT_GT(compared, 3000000);
}

struct GeneralCase {
  double value;
  int digits;
  const char* text;
};

// Digits is the count of significant digits. 1234567 fits in seven and stays plain; 12345678 needs
// eight and switches to 1.234568E+07. Below 0.0001 the exponent form is used, exponents have at
// least two digits, and a zero before the point is dropped.
TEST(GeneralTextTest, ShortestFormWithoutLeadingZeroAndTwoDigitExponent) {
  const GeneralCase cases[] = {
      {250, 7, "250"},          {247.5, 7, "247.5"},        {0.5, 7, ".5"},
      {-0.5, 7, "-.5"},         {0, 7, "0"},                {1234567, 7, "1234567"},
      {12345678, 7, "1.234568E+07"},                        {10000000, 7, "1E+07"},
      {0.0001, 7, ".0001"},     {0.00001, 7, "1E-05"},      {-123.25, 7, "-123.25"},
      {1.0 / 3, 15, ".333333333333333"},                    {1e100, 15, "1E+100"},
  };
  for (const GeneralCase& c : cases) EXPECT_EQ(general_text(c.value, c.digits), c.text) << c.value;
  EXPECT_EQ(general_text(247.5, 7, ','), "247,5");
}

TEST(SingleTextTest, WritesFloatsWithSevenSignificantDigits) {
  // Seven significant digits hide float error: 1.1f is exactly 1.10000002384185791015625 but
  // prints 1.1.
  EXPECT_EQ(single_text(1.1f), "1.1");
  EXPECT_EQ(single_text(1.2f), "1.2");
  EXPECT_EQ(single_text(0.95f), ".95");
  EXPECT_EQ(single_text(1.0f), "1");
  EXPECT_EQ(single_text(0.97f), ".97");
  EXPECT_EQ(single_text(1.1000001f), "1.1");  // the next float above 1.1f still reads 1.1
  EXPECT_EQ(single_text(1.1000003f), "1.1");
  // 1.100001f differs from 1.1 within seven digits, so all seven are kept.
  EXPECT_EQ(single_text(1.100001f), "1.100001");
}

struct ParseCase {
  const char* text;
  double value;
};

TEST(NumberFromTextTest, ReadsTheLeadingNumberOnly) {
  // Leading spaces and tabs are skipped, and reading stops at the first character that cannot
  // extend the number; text with no number gives 0. D marks an exponent like E, and an exponent
  // with no digits is dropped. A sign must touch its digits, a comma ends the number, and 0x10
  // reads only its 0.
  const ParseCase cases[] = {
      {"12", 12},         {"  12", 12},       {"\t \t-12.5", -12.5}, {"+7", 7},
      {"-250", -250},     {"12abc", 12},      {"abc", 0},            {"", 0},
      {"   ", 0},         {"-", 0},           {"- 5", 0},            {".5", 0.5},
      {"5.", 5},          {"1e3", 1000},      {"1E+3", 1000},        {"2.5e-1", 0.25},
      {"1D2", 100},       {"1d2", 100},       {"1e", 1},             {"1e+", 1},
      {"1,5", 1},         {"12 34", 12},      {"0x10", 0},           {"1e-400", 0},
      {"000123.4500", 123.45},
  };
  for (const ParseCase& c : cases) EXPECT_DOUBLE_EQ(number_from_text(c.text), c.value) << '"' << c.text << '"';
  // Overflow gives an infinity of the same sign and underflow gives zero, not an error.
  EXPECT_EQ(number_from_text("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(number_from_text("-1e999999999999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(number_from_text("0.0000001e-330"), 0.0);
}

TEST(IsPlainNumberTest, SignDigitsFractionAndSurroundingSpaces) {
  // Spaces may surround the number but a tab may not. A trailing point is allowed, a lone point or
  // sign is not, and an exponent is rejected.
  for (const char* yes : {"2004", " 2004 ", "-1", "+1999", "1999.5", "05", "0", "12."}) {
    EXPECT_TRUE(is_plain_number(yes)) << yes;
  }
  for (const char* no : {"", "    ", "abcd", "20a4", "1e3", ".", "-", "2004x", "1 2", "\t12"}) {
    EXPECT_FALSE(is_plain_number(no)) << '"' << no << '"';
  }
}

}  // namespace
}  // namespace closeout
