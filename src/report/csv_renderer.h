#pragma once
// A compile result as "label,value" rows for spreadsheets, so that a saved
// CSV says what it is: the heading (operator, address, phone), every
// criterion and the reference feed, then the lots included, head in and
// head sold and every figure in report order (formatted with its pattern
// and a point, "n/a" when not available) — or, when no lot fit, the message —
// then the reference feed's notice and a row for each directory not read.

#include <string>

#include "compile/compile_result.h"

namespace closeout {

std::string render_csv(const CompileResult& result);

}  // namespace closeout
