#pragma once
// A small operation whose lots fall in every group of every breakdown key,
// "(none)" included, with figures whose float sums depend on the order of
// the additions:
//   C:\DEREZEZ  D1 .. D5 (record 3 is a lot still on feed): steers, heifers,
//               a lot of bulls alone, a mixed lot, a lot of no head; a start
//               month "13", an in-weight that is not a number, an age code
//               and a breed factor and a facility factor of no choice, a
//               facility the facility file does not know, a blank origin
//   C:\PEN2     P1, P2, whose facility "PEN A" has another factor there
// Each directory's ration file names "corn".

#include <filesystem>

#include "compile/criteria.h"

namespace closeout::test_support {

void write_varied_operation(const std::filesystem::path& drive);

// Years 2000 to 2010, reference feed corn, C:\PEN2 in the first box.
Criteria varied_operation_criteria();

}  // namespace closeout::test_support
