#pragma once
// The lot list as a table: what each lot is, its head, and its figures.

#include <vector>

#include "compile/included_lot.h"
#include "report/analysis_table.h"

namespace closeout {

// A row per lot: where it comes from and what it is (directory, record, lot,
// start date, origin, facility, facility type, gender, in-weight), its head
// in, head sold and deads, then its figures in table order. The headings
// wrap. A long list is formed on several threads.
AnalysisTable lot_table(const std::vector<IncludedLot>& lots, char decimal_separator = '.');

}  // namespace closeout
