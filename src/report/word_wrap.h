#pragma once
// Words on lines of a fixed width, for texts laid out in fixed-pitch columns
// (headings, the definitions, the command line's help).

#include <string>
#include <string_view>
#include <vector>

namespace closeout {

// The words of `text` (split at single spaces) on lines of at most `width`
// characters as shown (UTF-8 counted by characters); each line after the
// first starts with `indent` spaces, counted in the width. A longer word
// stands on a line of its own. An empty text is one empty line.
std::vector<std::string> wrapped_words(std::string_view text, std::size_t width, std::size_t indent = 0);

}  // namespace closeout
