#pragma once
// The whole result of a run as one JSON object, for scripts, whatever the
// outcome: the outcome and its message, the operator heading, the criteria
// as applied, the year warnings and notices, the run totals, the figures
// (value null when not available) and every directory with whether it was
// read and why not.

#include <string>

#include "compile/compile_result.h"

namespace closeout {

std::string render_json(const CompileResult& result);

}  // namespace closeout
