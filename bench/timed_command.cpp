/*
 * Starts the command with posix_spawnp and sends its standard output to the given file. It then
 * waits with wait4, which returns the exit status together with the child's resource use. Wall
 * time runs from just before the spawn to just after the child is reaped. Processor time adds user
 * and system time, and peak memory is ru_maxrss.
 */
#include "bench/timed_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace closeout::bench {
namespace {

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

}  // namespace

CommandTiming run_timed(const std::vector<std::string>& args, const std::string& output_file) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The file is opened in the child before the program runs, truncating it each time, so every run
  // leaves only its own output.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  // The file actions are no longer needed once posix_spawnp returns, so they are freed before any
  // error is thrown.
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
  int status = 0;
  rusage usage{};
  // wait4 is retried when a signal interrupts it; any other error is thrown, so no timing is
  // returned for an unwaited child.
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) throw std::runtime_error("cannot wait for " + args[0] + ": " + std::strerror(errno));
  }
  const auto end = std::chrono::steady_clock::now();

  CommandTiming timing;
  timing.wall_seconds = std::chrono::duration<double>(end - start).count();
  timing.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  timing.peak_kib = usage.ru_maxrss;
  // A child ended by a signal has no exit code, so it gets -1.
  timing.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return timing;
}

}  // namespace closeout::bench
