#include "records/text.h"

#include <gtest/gtest.h>

namespace closeout {
namespace {

TEST(Text, TrimSpacesRemovesOnlySpacesAtBothEnds) {
  EXPECT_EQ(trim_spaces("  corn   "), "corn");
  EXPECT_EQ(trim_spaces("corn silage "), "corn silage");
  EXPECT_EQ(trim_spaces("            "), "");
  EXPECT_EQ(trim_spaces(""), "");
  EXPECT_EQ(trim_spaces("\tcorn\t"), "\tcorn\t");  // the records pad with spaces only
}

TEST(Text, CaseMappingCoversWindows1252Letters) {
  EXPECT_EQ(to_upper_cp1252("c:\\derezez pen-2"), "C:\\DEREZEZ PEN-2");
  EXPECT_EQ(to_lower_cp1252("NORTH Pens 1"), "north pens 1");
  // e acute, o diaeresis, s caron, oe, z caron, y diaeresis
  EXPECT_EQ(to_upper_cp1252("\xE9\xF6\x9A\x9C\x9E\xFF"), "\xC9\xD6\x8A\x8C\x8E\x9F");
  EXPECT_EQ(to_lower_cp1252("\xC9\xD6\x8A\x8C\x8E\x9F"), "\xE9\xF6\x9A\x9C\x9E\xFF");
  // Not letters: division and multiplication signs, sharp s, micro sign stay.
  EXPECT_EQ(to_upper_cp1252("\xF7\xDF\xB5"), "\xF7\xDF\xB5");
  EXPECT_EQ(to_lower_cp1252("\xD7"), "\xD7");
}

TEST(Text, Cp1252ToUtf8) {
  struct Case {
    std::string bytes;
    std::string utf8;
  };
  const Case cases[] = {
      {"Lot 14", "Lot 14"},
      {"Caf\xE9", "Caf\xC3\xA9"},
      {"\x80", "\xE2\x82\xAC"},                       // euro sign
      {"\x9F", "\xC5\xB8"},                           // Y diaeresis
      {std::string("a\0b", 3), "a\xEF\xBF\xBD" "b"},  // NUL shows as U+FFFD
      {"\x81\x8D\x8F\x90\x9D", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(cp1252_to_utf8(c.bytes), c.utf8);
}

TEST(Text, Utf8ToCp1252) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  const Case cases[] = {
      {"C:\\PEN2", "C:\\PEN2"},
      {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80"},
      {"\xE2\x98\x83", "?"},          // a snowman has no Windows-1252 byte
      {"\xF0\x9F\x90\x84", "?"},      // nor has a cow
      {"\xC3", "?"},                  // cut short
      {"\x80x", "?x"},                // stray continuation byte
      {"\xC0\xAF", "??"},             // overlong form of '/'
      {"\xED\xA0\x80", "???"},        // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(utf8_to_cp1252(c.utf8), c.bytes) << c.utf8;
}

TEST(Text, RoundTripAndLength) {
  std::string every_defined_byte;
  for (int b = 1; b < 256; ++b) {
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
    every_defined_byte.push_back(static_cast<char>(b));
  }
  const std::string utf8 = cp1252_to_utf8(every_defined_byte);
  EXPECT_EQ(utf8_to_cp1252(utf8), every_defined_byte);
  EXPECT_EQ(utf8_length(utf8), every_defined_byte.size());
  EXPECT_EQ(utf8_length("Caf\xC3\xA9"), 4u);
  EXPECT_EQ(utf8_length(""), 0u);
}

}  // namespace
}  // namespace closeout
