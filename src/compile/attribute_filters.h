#pragma once
// The gender, in-weight and month-started filters. Each takes its combo
// text as typed; a blank text runs no pass, and a text that is none of the
// listed values (compared exactly after trimming) excludes nothing.

#include <string_view>

#include "compile/lot_list.h"
#include "records/record_file.h"
#include "records/status.h"

namespace closeout {

Status gender_filter(const RecordFile& lot_file, std::string_view gender, LotList* lots, bool* ran);
Status in_weight_filter(const RecordFile& lot_file, std::string_view in_weight, LotList* lots, bool* ran);
Status month_filter(const RecordFile& lot_file, std::string_view month, LotList* lots, bool* ran);

}  // namespace closeout
