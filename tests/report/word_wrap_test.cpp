// Words on lines of a fixed width, worked by hand.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report/word_wrap.h"

namespace closeout {
namespace {

TEST(WordWrapTest, WordsFillEachLineUpToTheWidth) {
  struct Case {
    std::string text;
    std::size_t width;
    std::size_t indent;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"", 10, 0, {""}},
      {"one two three", 7, 0, {"one two", "three"}},
      {"one two three", 6, 0, {"one", "two", "three"}},
      // A word longer than the width stands alone; it is not cut.
      {"a extraordinary b", 5, 0, {"a", "extraordinary", "b"}},
      // Further lines start with the indent, which counts in the width.
      {"aa bb cc dd", 6, 2, {"aa bb", "  cc", "  dd"}},
      // Characters, not bytes: "Peña" is four wide.
      {"Peña Peña", 9, 0, {"Peña Peña"}},
      {"Peña Peña", 8, 0, {"Peña", "Peña"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wrapped_words(c.text, c.width, c.indent), c.lines) << c.text << " / " << c.width;
  }
}

}  // namespace
}  // namespace closeout
