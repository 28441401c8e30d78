// closeout-sample: writes the sample operation into FOLDER, the folder that
// stands for drive C (FOLDER/DEREZEZ is the default directory).

#include <string>
#include <vector>

#include "tools/sample_operation.h"
#include "tools/tool_command.h"

namespace {

constexpr const char* kUsage = R"(Usage: closeout-sample [--force] FOLDER

Writes a deterministic sample feedlot operation into FOLDER/DEREZEZ (the
default directory, with a directory list naming the others), FOLDER/PEN2 and
FOLDER/Pen3, to try closeout-report and closeout-history on:
  closeout-report --drive C=FOLDER --start 2014 --end 2023

  --force     write even where FOLDER already holds Yardkeep data (its
              files are replaced)
  --version   show the version
  -h, --help  show this text

Exit status: 0 written; 1 a failure, or FOLDER holds data and no --force;
2 a usage error.
)";

}  // namespace

int main(int argc, char** argv) {
  return closeout::tools::run_tool("closeout-sample", kUsage, false, std::vector<std::string>(argv + 1, argv + argc),
                                   [](const closeout::tools::ToolCommand& command) {
                                     closeout::sample::write_sample_operation(command.folder);
                                   });
}
