/*
 * Reads the run's year range. Each box is cut to its last four characters and checked as a plain
 * number. The years are then converted to Windows-1252 and compared as text. A year below 1900 or
 * a reversed range adds a warning instead of ending the run.
 */
#include "compile/year_range.h"

#include "records/number_text.h"
#include "records/text.h"

namespace closeout {
namespace {

constexpr const char* kStartYearMessage = "Indicate a year to start the summary.";
constexpr const char* kEndYearMessage = "Indicate a year to end the summary.";

// False when the year text cannot be read as a year at all.
bool check_year(const std::string& year, const char* message, YearReading* reading) {
  if (!is_plain_number(year)) {
    reading->message = message;
    return false;
  }
  // A year below 1900 only adds its box's message to the warnings.
  if (number_from_text(year) < 1900) reading->warnings.push_back(message);
  return true;
}

}  // namespace

std::string last_four_characters(const std::string& utf8) {
  std::size_t begin = utf8.size();
  // Counts character starts from the end: "ab2024" gives "2024". A shorter text is returned whole
  // once begin reaches 0.
  for (int characters = 0; characters < 4 && begin > 0;) {
    --begin;
    // Continuation bytes (10xxxxxx) belong to the character that starts before them.
    if ((static_cast<unsigned char>(utf8[begin]) & 0xC0) != 0x80) ++characters;
  }
  return utf8.substr(begin);
}

YearReading read_year_range(const Criteria& criteria) {
  YearReading reading;
  std::string start = last_four_characters(criteria.start_year);
  std::string end = last_four_characters(criteria.end_year);
  // Start is checked first, so when both years are bad only the start's message and outcome come
  // back.
  if (!check_year(start, kStartYearMessage, &reading)) {
    reading.failure = RunOutcome::start_year_missing;
    return reading;
  }
  if (!check_year(end, kEndYearMessage, &reading)) {
    reading.failure = RunOutcome::end_year_missing;
    return reading;
  }
  reading.range.start = utf8_to_cp1252(start);
  reading.range.end = utf8_to_cp1252(end);
  // Byte comparison of the converted texts: with start "2020" and end "2018", the end becomes
  // "2020" and the warning reads "Only 2020 is read".
  if (reading.range.end < reading.range.start) {
    reading.range.end = reading.range.start;
    reading.warnings.push_back("Only " + utf8_for_display(start) + " is read: the end year is before the start year");
  }
  return reading;
}

}  // namespace closeout
