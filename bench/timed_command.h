#pragma once
// Runs a program as a child process and measures it: wall time, processor
// time and peak memory (from wait4), with its standard output sent to a file.

#include <string>
#include <vector>

namespace closeout::bench {

struct CommandTiming {
  double wall_seconds = 0;
  double cpu_seconds = 0;     // user and system time of the child
  long peak_kib = 0;          // largest resident set of the child
  int exit_status = -1;       // -1 when it did not exit normally
};

// args[0] is the program, found on PATH when it has no slash. Throws
// std::runtime_error when the program cannot be started.
CommandTiming run_timed(const std::vector<std::string>& args, const std::string& output_file = "/dev/null");

}  // namespace closeout::bench
