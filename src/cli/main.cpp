// closeout-report: the Lot History Summary Report from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "cli/report_command.h"
#ifdef _WIN32
#include "cli/windows_console.h"
#endif

int main([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
  // On Windows the console object lasts the whole run, and the arguments come as UTF-8 from
  // utf8_arguments instead of from argv.
  const closeout::windows::ConsoleOutput console;
  const std::vector<std::string> args = closeout::windows::utf8_arguments();
#else
  // Elsewhere the arguments are argv as it stands, without the program name.
  const std::vector<std::string> args(argv + 1, argv + argc);
#endif
  return closeout::run_report_command(args, closeout::CompileEnvironment{}, std::cin, std::cout, std::cerr);
}
