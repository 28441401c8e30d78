#pragma once
// The whole result of a run as one JSON object, for scripts: the outcome,
// the criteria as given, the run totals, the figures (value null when not
// available) and every directory with whether it was read and why not.

#include <string>

#include "compile/compile_result.h"
#include "compile/criteria.h"

namespace closeout {

std::string render_json(const CompileResult& result, const Criteria& criteria);

}  // namespace closeout
