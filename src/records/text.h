#pragma once
// Texts of the record files are single-byte Windows-1252. The core compares
// them as bytes; these helpers trim, change case and convert for display.

#include <string>
#include <string_view>

namespace closeout {

// Removes leading and trailing space characters (only ' ', as the record
// product pads with spaces). Inline: the compile trims millions of record
// names.
inline std::string_view trim_spaces(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.substr(first, last - first);
}

// Case mapping of Windows-1252 letters (ASCII and the accented letters).
std::string to_upper_cp1252(std::string_view text);
std::string to_lower_cp1252(std::string_view text);

// Trimmed and lower-cased, for the comparisons of names that ignore case.
inline std::string folded(std::string_view cp1252) { return to_lower_cp1252(trim_spaces(cp1252)); }

// Windows-1252 bytes to UTF-8. NUL and the five undefined bytes map to U+FFFD
// so that the result is always valid UTF-8 that shows what was stored.
std::string cp1252_to_utf8(std::string_view bytes);

// The same for a text shown to the user (a report heading, a message): the
// control characters, which the record product never stores in a text, show
// as U+FFFD too, so that a damaged record cannot break a report line or send
// escape sequences to a terminal.
std::string cp1252_for_display(std::string_view bytes);

// A UTF-8 text typed by the user, to be shown: each byte that is not part of
// a well-formed sequence and each control character (C0, DEL, C1) becomes
// U+FFFD, so that whatever bytes an argument holds, what is printed is valid
// UTF-8 on one line.
std::string utf8_for_display(std::string_view utf8);

// UTF-8 to Windows-1252; a character without a Windows-1252 byte becomes '?'.
// Malformed UTF-8 sequences become '?' byte by byte.
std::string utf8_to_cp1252(std::string_view utf8);

// Number of characters (code points) in a UTF-8 text.
std::size_t utf8_length(std::string_view utf8);

}  // namespace closeout
