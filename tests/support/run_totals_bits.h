#pragma once
// Run totals (or a group's, a lot's) with every total as its bits, so that
// two sets of totals compare exactly and a difference names the total.

#include <string>

#include "compile/run_totals.h"

namespace closeout::test_support {

std::string totals_bits(const RunTotals& totals);

}  // namespace closeout::test_support
