/*
 * Greedy word wrap by shown width: words split at single spaces are added until the next would
 * overflow, then an indented line starts.
 */
#include "report/word_wrap.h"

#include "records/text.h"

namespace closeout {

std::vector<std::string> wrapped_words(std::string_view text, std::size_t width, std::size_t indent) {
  std::vector<std::string> lines(1);
  std::size_t line_width = 0;
  bool line_has_words = false;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    const std::size_t word_width = utf8_length(word);
    // The first word on a line is always placed, so width 5 with "abc defgh" gives "abc" and
    // "defgh".
    if (line_has_words && line_width + 1 + word_width > width) {
      lines.emplace_back(indent, ' ');
      line_width = indent;
      line_has_words = false;
    }
    if (line_has_words) {
      lines.back() += ' ';
      ++line_width;
    }
    lines.back() += word;
    line_width += word_width;
    line_has_words = true;
  }
  return lines;
}

}  // namespace closeout
