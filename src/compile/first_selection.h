#pragma once
// The first selection of a directory's lots: every closed lot started within
// the year range.

#include "compile/year_range.h"
#include "reading/lot_list.h"
#include "records/record_file.h"
#include "records/status.h"

namespace closeout {

// Reads every whole lot record and includes the closed lots (closing sum
// exactly zero) whose start year lies in the range. A closing sum that is
// not finite is an arithmetic fault (OutOfRange).
Status first_selection(const RecordFile& lot_file, const YearRange& years, LotList* lots);

}  // namespace closeout
