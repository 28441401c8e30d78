// closeout-large-operation: writes the large operation into FOLDER, the
// folder that stands for drive C (FOLDER/DEREZEZ is the default directory),
// and prints what each yard holds.

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "tools/large_operation/large_operation.h"
#include "tools/tool_command.h"

namespace {

// The help text. Its first line starts "Usage: closeout-" and it names --force, both of which the
// help test checks.
constexpr const char* kUsage = R"(Usage: closeout-large-operation [--seed N] [--random-lot-order] [--force] FOLDER

Writes a large feedlot operation (about 480 MB) into FOLDER/DEREZEZ and
FOLDER/YARD01 .. YARD16, for timing the compile (scripts/bench), and prints
what each yard holds. The same seed writes the same operation.

  --seed N    the seed of the operation's random shapes (default 20040101)
  --random-lot-order
              every feed file's issues shuffled (the same seed, the same
              order), not day by day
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
  std::vector<std::string> args(argv + 1, argv + argc);
  FeedOrder order = FeedOrder::chronological;
  // The flag is taken out before the shared parser sees it, because that parser would reject it as
  // an unknown option. Only its first occurrence is removed.
  const auto random = std::find(args.begin(), args.end(), "--random-lot-order");
  if (random != args.end()) {
    order = FeedOrder::random_lots;
    args.erase(random);
  }
  // true lets the shared parser accept --seed; with false it refuses --seed.
  return closeout::tools::run_tool(
      "closeout-large-operation", kUsage, true, args,
      [order](const closeout::tools::ToolCommand& command) {
        // Without --seed the default is used, so repeated runs write the same operation.
        write_large_operation(command.folder, command.seed.value_or(kDefaultSeed),
                              [](const YardShape& shape, const YardCounts& counts) {
                                // Prints one line per yard as each one finishes, not at the end of
                                // the run.
                                std::cout << shape.folder << ": " << counts.lots << " lots, " << counts.feed_issues
                                          << " feed issues, " << counts.treatments << " treatments, " << counts.sales
                                          << " sales\n";
                              },
                              order);
      });
}
