#pragma once
// Criteria arrive as UTF-8 control texts; record texts are Windows-1252
// bytes. These turn a criterion into the bytes it is compared with.

#include <string>
#include <string_view>

#include "records/text.h"

namespace closeout {

// The criterion as Windows-1252 bytes, trimmed.
inline std::string trimmed_criterion(std::string_view utf8) {
  return std::string(trim_spaces(utf8_to_cp1252(utf8)));
}

// Trimmed and lower-cased, for the comparisons that ignore case.
inline std::string folded(std::string_view cp1252) { return to_lower_cp1252(trim_spaces(cp1252)); }

// A directory text as the run uses it: trimmed, upper case (Windows-1252).
inline std::string directory_text(std::string_view utf8) {
  return to_upper_cp1252(trim_spaces(utf8_to_cp1252(utf8)));
}

}  // namespace closeout
