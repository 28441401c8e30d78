#pragma once
// The filters that narrow a directory's lot list after the first selection,
// in the order the run calls them: origin, facility, age started, breed
// type, gender, in-weight, month started. Each sets *ran when its criterion
// asked for a pass, so that the run knows to test the included count.

#include "compile/parsed_criteria.h"
#include "reading/lot_list.h"
#include "records/record_file.h"
#include "records/status.h"

namespace closeout {

// Matches trimmed and lower-cased on both sides.
Status origin_filter(const RecordFile& lot_file, const ParsedCriteria& criteria, LotList* lots, bool* ran);

// Keeps a lot unless the first facility record with its facility name has
// another factor than the chosen type's; a facility the file does not know
// excludes nothing.
Status facility_filter(const RecordFile& lot_file, const RecordFile& facility_file,
                       const ParsedCriteria& criteria, LotList* lots, bool* ran);

Status age_started_filter(const RecordFile& lot_file, const ParsedCriteria& criteria, LotList* lots, bool* ran);

// Factors are compared as their seven-digit texts.
Status breed_type_filter(const RecordFile& lot_file, const ParsedCriteria& criteria, LotList* lots, bool* ran);

Status gender_filter(const RecordFile& lot_file, const ParsedCriteria& criteria, LotList* lots, bool* ran);
Status in_weight_filter(const RecordFile& lot_file, const ParsedCriteria& criteria, LotList* lots, bool* ran);
Status month_filter(const RecordFile& lot_file, const ParsedCriteria& criteria, LotList* lots, bool* ran);

// All of them in order; after a filter that ran, no lot left ends the
// directory (the later filters read nothing).
Status run_lot_filters(const RecordFile& lot_file, const RecordFile& facility_file, const ParsedCriteria& criteria,
                       LotList* lots);

}  // namespace closeout
