#pragma once
// Completion of a year typed into "Year Starting:" or "Year Ending:" (or
// given as --start/--end): two characters become four around the pivot 80.

#include <string>
#include <string_view>

namespace closeout {

struct CompletedYear {
  std::string text;       // what the box holds afterwards (UTF-8)
  bool too_long = false;  // more than four characters: warn, keep the text
};

inline constexpr const char* kYearTooLongMessage = "Indicate the year to start the historical summary.";

// Trims blanks; a two-character text whose leading number is below 80 gets
// "20" in front ("05" -> "2005", "ab" -> "20ab"), above 80 "19" ("99" ->
// "1999"); 80 itself stays.
CompletedYear complete_year(std::string_view typed);

}  // namespace closeout
