#pragma once
// The report's figures as "label,value" rows for spreadsheets: the lots
// included, head in and head sold, every figure in report order (formatted
// with its pattern and a point, "n/a" when not available), then a row for
// each directory that was not read.

#include <string>

#include "compile/compile_result.h"
#include "compile/criteria.h"

namespace closeout {

std::string render_csv(const CompileResult& result, const Criteria& criteria);

}  // namespace closeout
