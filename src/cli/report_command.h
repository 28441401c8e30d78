#pragma once
// closeout-report as a function over its arguments and output streams, so
// that the program's main is one line and tests read what a user would see.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "compile/compile_environment.h"

namespace closeout {

// Exit statuses.
inline constexpr int kExitReport = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoLots = 3;
inline constexpr int kExitStrict = 4;  // --strict: the report was printed, but not everything was read

// args: the arguments after the program name. env.drives is replaced by the
// default drives plus the --drive options. `in` is read for --dirs-from -.
int run_report_command(const std::vector<std::string>& args, CompileEnvironment env, std::istream& in,
                       std::ostream& out, std::ostream& err);
// With nothing on standard input.
int run_report_command(const std::vector<std::string>& args, CompileEnvironment env, std::ostream& out,
                       std::ostream& err);

}  // namespace closeout
