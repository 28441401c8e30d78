/*
 * Runs a program in a forked child, with standard input from /dev/null and standard output and
 * error sent to files in scratch. It waits for the child, then reads both files back into a
 * ProgramRun. The argument and environment arrays are built in the parent before fork, as pointers
 * into strings that live until execve.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

extern char** environ;

namespace closeout::test_support {

std::string file_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ProgramRun run_program(std::vector<std::string> args, const std::filesystem::path& scratch,
                       const ProgramOptions& options) {
  const std::filesystem::path out = scratch / "stdout.txt";
  const std::filesystem::path err = scratch / "stderr.txt";
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The extra variables come first in envp, followed by the test's own variables except those
  // named in unset.
  std::vector<std::string> environment(options.environment);
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view entry(*variable);
    // An entry with no '=' gives npos here, so the whole entry counts as the name.
    const std::string_view name = entry.substr(0, entry.find('='));
    if (std::find(options.unset.begin(), options.unset.end(), name) == options.unset.end()) {
      environment.emplace_back(entry);
    }
  }
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  // Everything the child needs is made before fork: after it, only system calls.
  const pid_t child = ::fork();
  // In the child, a failure to set up the files, redirections or directory exits with 126, and a
  // failed execve exits with 127, so run.status tells the two apart.
  if (child == 0) {
    const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null_fd = ::open("/dev/null", O_RDONLY);
    if (out_fd < 0 || err_fd < 0 || null_fd < 0 || ::dup2(null_fd, 0) < 0 || ::dup2(out_fd, 1) < 0 ||
        ::dup2(err_fd, 2) < 0 || (!options.directory.empty() && ::chdir(options.directory.c_str()) != 0)) {
      ::_exit(126);
    }
    // Groups, then gid, then uid: once setuid drops root, the process can no longer change its
    // groups or gid.
    if (options.as_nobody && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      ::_exit(126);
    }
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ProgramRun run;
  int status = 0;
  // status stays -1 when fork or waitpid fails or when a signal ends the child.
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  // Read only after the child has exited, so the files hold all the output it wrote.
  run.out = file_text(out);
  run.err = file_text(err);
  return run;
}

}  // namespace closeout::test_support
