// closeout-report: the Lot History Summary Report from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/report_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return closeout::run_report_command(args, closeout::CompileEnvironment{}, std::cout, std::cerr);
}
