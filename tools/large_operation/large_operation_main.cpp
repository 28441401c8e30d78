// closeout-large-operation: writes the large operation into FOLDER, the
// folder that stands for drive C (FOLDER/DEREZEZ is the default directory),
// and prints what each yard holds.

#include <iostream>
#include <string>
#include <vector>

#include "tools/large_operation/large_operation.h"
#include "tools/tool_command.h"

namespace {

constexpr const char* kUsage = R"(Usage: closeout-large-operation [--seed N] [--force] FOLDER

Writes a large feedlot operation (about 480 MB) into FOLDER/DEREZEZ and
FOLDER/YARD01 .. YARD16, for timing the compile (scripts/bench), and prints
what each yard holds. The same seed writes the same operation.

  --seed N    the seed of the operation's random shapes (default 20040101)
  --force     write even where FOLDER already holds Yardkeep data (its
              files are replaced)
  --version   show the version
  -h, --help  show this text

Exit status: 0 written; 1 a failure, or FOLDER holds data and no --force;
2 a usage error.
)";

}  // namespace

int main(int argc, char** argv) {
  using namespace closeout::large_operation;
  return closeout::tools::run_tool(
      "closeout-large-operation", kUsage, true, std::vector<std::string>(argv + 1, argv + argc),
      [](const closeout::tools::ToolCommand& command) {
        write_large_operation(command.folder, command.seed.value_or(kDefaultSeed),
                              [](const YardShape& shape, const YardCounts& counts) {
                                std::cout << shape.folder << ": " << counts.lots << " lots, " << counts.feed_issues
                                          << " feed issues, " << counts.treatments << " treatments, " << counts.sales
                                          << " sales\n";
                              });
      });
}
