#pragma once
// "Compile Summary" as one call: criteria in, totals and figures (or the
// reason there are none) out; the report is laid out from the result (see
// report/report_layout.h). The run reads data files only; it never changes
// a data directory and never changes the process's current directory.

#include "compile/analysis_request.h"
#include "compile/compile_environment.h"
#include "compile/compile_result.h"
#include "compile/criteria.h"

namespace closeout {

// The compile of the criteria as entered: the report, or why there is none.
CompileResult run_compile(const Criteria& entered, const CompileEnvironment& env);
// The same run, forming the breakdowns and the lot list `request` asks for
// as it adds the lots; the report is the same.
CompileResult run_compile(const Criteria& entered, const CompileEnvironment& env, const AnalysisRequest& request);

}  // namespace closeout
