#pragma once
// A compile result as "label,value" rows for spreadsheets, so that a saved
// CSV says what it is: the heading (operator, address, phone), every
// criterion and the reference feed, then the lots included, head in and
// head sold and every figure in report order (formatted with its pattern
// and a point, "n/a" when not available) — or, when no lot fit, the message —
// then the reference feed's notice and a row for each directory not read.

#include <string>
#include <vector>

#include "compile/compile_result.h"

namespace closeout {

std::string render_csv(const CompileResult& result);

// The parts of every CSV of a run. A row of fields, each quoted where a
// spreadsheet would otherwise split or trim it, ending in CR LF:
std::string csv_row(const std::vector<std::string>& fields);
// The rows that open it: "label,value", the heading and every criterion.
std::string csv_heading_rows(const CompileResult& result);
// The rows that close it: the reference feed's notice and a row for each
// directory not read.
std::string csv_closing_rows(const CompileResult& result);

}  // namespace closeout
