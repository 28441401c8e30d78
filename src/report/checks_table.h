#pragma once
// The lots failing the checks as a table: a row per lot and check failed,
// with the lot's value and the range it was held to.

#include <string>
#include <vector>

#include "compile/run_analysis.h"
#include "report/analysis_table.h"

namespace closeout {

// Columns Directory, Record, Lot, Check, Value, Range.
AnalysisTable checks_table(const std::vector<FlaggedLot>& flagged, char decimal_separator = '.');

// "Checks: 2 lots flagged" or, where they were left out, "Left out for
// failing the checks: 2 lots".
std::string checks_title(const RunAnalysis& analysis);

// "7 lots failing the checks (see --checks)", after "Left out:".
std::string left_out_words(std::int64_t lots);

// A lot's value for a check as the list shows it.
std::string check_value_text(CheckId check, double value, char decimal_separator = '.');

// The distinct lots of the list.
std::size_t flagged_lot_count(const std::vector<FlaggedLot>& flagged);

}  // namespace closeout
