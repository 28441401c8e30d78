// closeout-window-compile: the compile the desktop program makes for its
// views (every breakdown and the lot list), or the plain one, of the large
// operation with the reference feed corn, for closeout-bench to time as a
// whole process (time and peak memory). Not installed.
//
//   closeout-window-compile FOLDER views|plain    FOLDER stands for drive C

#include <iostream>
#include <string_view>

#include "compile/compile_run.h"
#include "tools/large_operation/large_operation.h"

int main(int argc, char** argv) {
  using namespace closeout;
  const std::string_view what = argc == 3 ? argv[2] : "";
  if (what != "views" && what != "plain") {
    std::cerr << "usage: closeout-window-compile FOLDER views|plain\n";
    return 2;
  }
  CompileEnvironment env;
  env.drives.set('C', argv[1]);
  Criteria criteria;
  criteria.start_year = "1990";
  criteria.end_year = "2030";
  criteria.reference_feed = "corn";
  criteria.further_directories = large_operation::further_directory_texts();
  const CompileResult result =
      run_compile(criteria, env, what == "views" ? AnalysisRequest::everything() : AnalysisRequest{});
  if (result.outcome != RunOutcome::report) {
    std::cerr << "closeout-window-compile: " << result.message << '\n';
    return 1;
  }
  std::cout << result.analysis.lots.size() << " lots listed, " << result.analysis.breakdowns.size()
            << " breakdowns\n";
  return 0;
}
