#pragma once
// The worked example of the figures, worked by hand: 100 head bought for
// 50,000.00 dollars at 60,000 lb, 15,000 head-days, 36,000 lb gained on
// 216,000 lb of dry matter. Purchase $/Head 500.00, Purchase $/CWT 83.33,
// ADG 2.4, Days Fed 150.0, F:G 6.0, DMI 14.4.

#include <string>

#include "compile/run_totals.h"
#include "records/lot_record.h"

namespace closeout::test_support {

// As a run's totals.
RunTotals worked_example_totals();

// As one closed lot of the data files (test_support::closed_lot's other fields).
LotRecord worked_example_lot(const std::string& name);

}  // namespace closeout::test_support
