// closeout-history --help on a machine or in a shell without a display: the
// usage and options on standard output, exit status 0, no window system.

#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::ProgramRun;
using test_support::run_program;
using test_support::TempDir;

// No display of any kind, and no platform chosen for Qt.
ProgramRun run_without_display(const std::string& argument, const TempDir& scratch) {
  test_support::ProgramOptions options;
  options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  options.environment = {"HOME=" + scratch.path().string()};
  return run_program({CLOSEOUT_HISTORY_PROGRAM, argument}, scratch.path(), options);
}

TEST(CloseoutHistoryTest, HelpAnswersWithoutADisplay) {
  for (const char* help : {"--help", "-h", "-?"}) {
    SCOPED_TRACE(help);
    TempDir scratch;
    const ProgramRun run = run_without_display(help, scratch);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Usage: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("closeout-history [options]"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("--drive <X=FOLDER>"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("dirfiles.ybx"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("screenshot-dir"), std::string::npos) << "a hidden option\n" << run.out;
    EXPECT_EQ(run.err, "");
  }
}

// The version of the build, as closeout-report and the tools say theirs.
TEST(CloseoutHistoryTest, VersionAnswersWithoutADisplay) {
  TempDir scratch;
  const ProgramRun run = run_without_display("--version", scratch);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("Closeout History " CLOSEOUT_VERSION "\n", 0), 0u) << run.out;
}

}  // namespace
}  // namespace closeout
