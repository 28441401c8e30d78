/*
 * Matches typed text to choice names, joins names into a readable list, and defines the gender
 * table with each gender's lot test.
 */
#include "compile/choices.h"

#include "records/text.h"

namespace closeout {

bool names_choice(std::string_view text, std::string_view name) {
  const std::string_view trimmed = trim_spaces(text);
  // Comparing lengths after trimming keeps "steer" from naming Steers.
  if (trimmed.size() != name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Only A to Z are folded; other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(trimmed[i]) != lower(name[i])) return false;
  }
  return true;
}

std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // For {"A","B","C"} this gives "A, B or C". One name comes out bare, and no names give an
    // empty text.
    text += i == 0 ? "" : i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

// The tests count a count of zero or less as none, and any bull makes a lot Mixed.
const std::array<Gender, 4> kGenders{{
    {"Heifers", [](const LotRecord& l) { return l.heifer_count >= 1 && l.steer_count <= 0 && l.bull_count <= 0; }},
    {"Steers", [](const LotRecord& l) { return l.steer_count >= 1 && l.heifer_count <= 0 && l.bull_count <= 0; }},
    {"Bulls", [](const LotRecord& l) { return l.bull_count >= 1 && l.steer_count <= 0 && l.heifer_count <= 0; }},
    {"Mixed", [](const LotRecord& l) { return l.bull_count > 0 || (l.steer_count > 0 && l.heifer_count > 0); }},
}};

}  // namespace closeout
