#pragma once
// The lot list as a table: what each lot is, its head, and its figures.

#include <vector>

#include "compile/included_lot.h"
#include "report/analysis_table.h"
#include "report/lot_list_choice.h"

namespace closeout {

// A row per lot shown: where it comes from and what it is (directory,
// record, lot, start date, origin, facility, facility type, gender,
// in-weight, age started, breed type), its head in, head sold and deads,
// then its figures (in table order unless chosen otherwise). The headings
// wrap. A long list is formed on several threads.
AnalysisTable lot_table(const std::vector<IncludedLot>& lots, char decimal_separator = '.',
                        const LotListChoice& choice = {});

}  // namespace closeout
