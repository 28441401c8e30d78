#pragma once
// The first selection of a directory's lots and the filters on origin,
// facility, age started and breed type, in the order the run calls them.
// Each filter sets *ran when its criterion was not blank, so that the run
// knows to test the included count.

#include <string_view>

#include "compile/lot_list.h"
#include "compile/selection_choices.h"
#include "compile/year_range.h"
#include "records/record_file.h"
#include "records/status.h"

namespace closeout {

// Reads every whole lot record and includes the closed lots (closing sum
// exactly zero) whose start year lies in the range. A closing sum that is
// not finite is an arithmetic fault (OutOfRange).
Status first_selection(const RecordFile& lot_file, const YearRange& years, LotList* lots);

// Turns the facility text into its factor; a text that is no facility type
// (compared exactly, untrimmed) empties the text, so no facility filter runs.
void choose_facility_factor(SelectionChoices* choices);

// origin: Text1(2) as typed. Matches trimmed and lower-cased on both sides.
Status origin_filter(const RecordFile& lot_file, std::string_view origin, LotList* lots, bool* ran);

// Keeps a lot unless the first facility record with its facility name has
// another factor than the chosen one.
Status facility_filter(const RecordFile& lot_file, const RecordFile& facility_file,
                       const SelectionChoices& choices, LotList* lots, bool* ran);

// age_started: Combo1(1) as typed. An unknown class keeps only lots whose
// age code is blank.
Status age_started_filter(const RecordFile& lot_file, std::string_view age_started,
                          SelectionChoices* choices, LotList* lots, bool* ran);

// breed_type: Combo1(6) as typed. Factors are compared as their seven-digit
// texts; an unknown type excludes every lot.
Status breed_type_filter(const RecordFile& lot_file, std::string_view breed_type,
                         SelectionChoices* choices, LotList* lots, bool* ran);

}  // namespace closeout
