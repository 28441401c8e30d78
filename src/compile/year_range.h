#pragma once
// The year range of a run: the last four characters of each year box,
// compared as texts (for four-digit years the same as comparing numbers).

#include <string>
#include <vector>

#include "compile/criteria.h"
#include "compile/run_outcome.h"

namespace closeout {

struct YearRange {
  std::string start;  // Windows-1252, at most four characters
  std::string end;
};

struct YearReading {
  RunOutcome failure = RunOutcome::report;  // start_year_missing or end_year_missing ends the run
  std::string message;
  YearRange range;
  std::vector<std::string> warnings;  // a year below 1900: shown, the run goes on
};

// Reads and checks both years, start first. A box whose year text is empty
// or not a number ends the run; an end year below the start year becomes
// the start year, with a warning.
YearReading read_year_range(const Criteria& criteria);

// The last four characters (code points) of a UTF-8 text.
std::string last_four_characters(const std::string& utf8);

}  // namespace closeout
