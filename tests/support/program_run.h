#pragma once
// Runs a real program of ours as a user would, and keeps what a user sees:
// its exit status, standard output and standard error.

#include <filesystem>
#include <string>
#include <vector>

namespace closeout::test_support {

// The user (and group) that as_nobody runs a program as.
inline constexpr unsigned kNobody = 65534;

struct ProgramRun {
  int status = -1;  // the exit status, or -1 when the program did not exit
  std::string out;
  std::string err;
};

struct ProgramOptions {
  std::filesystem::path directory;       // where it starts; the test's own when empty
  std::vector<std::string> environment;  // variables set on top of the test's own
  bool as_nobody = false;                // as root, run it as nobody so that permissions hold
  std::vector<std::string> unset;        // names of the test's own variables left out
};

// Runs args[0] with args, standard input from /dev/null and its output kept
// in files in `scratch`.
ProgramRun run_program(std::vector<std::string> args, const std::filesystem::path& scratch,
                       const ProgramOptions& options = {});

std::string file_text(const std::filesystem::path& file);

}  // namespace closeout::test_support
