#pragma once
// Completion of a year typed into "Year Starting:" or "Year Ending:" when the
// box loses the focus: two digits become four around the pivot 80.

#include <QString>

struct YearCompletion {
  QString text;       // what the box holds afterwards
  bool too_long = false;  // more than four characters: warn, keep the text
};

inline constexpr const char* kYearTooLongMessage = "Indicate the year to start the historical summary.";

// Trims blanks; a two-character text whose leading number is below 80 gets
// "20" in front ("05" -> "2005", "ab" -> "20ab"), above 80 "19" ("99" ->
// "1999"); 80 itself stays.
YearCompletion complete_year(const QString& typed);
