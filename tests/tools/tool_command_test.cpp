// The tools that write an operation, run as a user runs them: they answer
// --help, and never write over a folder that holds Yardkeep data unless told.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "records/lot_record.h"
#include "support/program_run.h"
#include "support/temp_dir.h"
#include "tools/record_writer/record_writer.h"
#include "tools/tool_command.h"

namespace closeout {
namespace {

using test_support::ProgramRun;

ProgramRun run_tool(const char* program, std::vector<std::string> args, const std::filesystem::path& scratch) {
  args.insert(args.begin(), program);
  return test_support::run_program(args, scratch);
}

TEST(ToolCommandTest, ParsesFolderForceSeedAndHelp) {
  tools::ToolCommand command;
  std::string error;
  // --force comes before the folder and --seed after it, and the text "7" must parse to the number
  // 7.
  ASSERT_TRUE(tools::parse_tool_command({"--force", "out", "--seed", "7"}, true, &command, &error)) << error;
  EXPECT_TRUE(command.force);
  EXPECT_EQ(command.folder, std::filesystem::path("out"));
  EXPECT_EQ(command.seed, 7u);

  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // Each case pairs bad arguments with the exact error text: no folder, two folders, a seed that
  // is not a number, and an unknown option.
  const Case cases[] = {{{}, "a FOLDER is needed"},
                        {{"a", "b"}, "one FOLDER only, not 2"},
                        {{"--seed", "x", "out"}, "--seed needs a whole number, not \"x\""},
                        {{"--verbose", "out"}, "unknown option --verbose"}};
  for (const Case& c : cases) {
    // Each case starts from a fresh command, so no field set by an earlier case can hide a
    // failure.
    tools::ToolCommand wrong;
    EXPECT_FALSE(tools::parse_tool_command(c.args, true, &wrong, &error));
    EXPECT_EQ(error, c.error);
  }
  // The same --seed that parsed above is refused when the third argument is false.
  EXPECT_FALSE(tools::parse_tool_command({"--seed", "1", "out"}, false, &command, &error));
}

TEST(ToolsTest, AnswerHelpAndWriteNoFolderNamedForIt) {
  test_support::TempDir scratch;
  // For both the long and short help flag, each writing tool must exit 0 with usage text that
  // names --force.
  for (const char* program : {CLOSEOUT_SAMPLE_PROGRAM, CLOSEOUT_LARGE_OPERATION_PROGRAM}) {
    for (const char* help : {"--help", "-h"}) {
      const ProgramRun run = run_tool(program, {help}, scratch.path());
      EXPECT_EQ(run.status, 0) << program;
      // rfind with position 0 matches only at the very start, so the output must begin with the
      // usage line.
      EXPECT_EQ(run.out.rfind("Usage: closeout-", 0), 0u) << run.out;
      EXPECT_NE(run.out.find("--force"), std::string::npos);
    }
  }
  // A folder named after a help flag would exist here if that flag had been read as FOLDER.
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "--help"));
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "-h"));
}

// Every program says its version, the build's, and writes nothing for it.
TEST(ToolsTest, AnswerVersion) {
  test_support::TempDir scratch;
  const std::pair<const char*, const char*> programs[] = {
      {CLOSEOUT_SAMPLE_PROGRAM, "closeout-sample"},
      {CLOSEOUT_LARGE_OPERATION_PROGRAM, "closeout-large-operation"},
      {CLOSEOUT_EMBLEM_ICONS_PROGRAM, "closeout-emblem-icons"}};
  for (const auto& [program, name] : programs) {
    const ProgramRun run = run_tool(program, {"--version"}, scratch.path());
    EXPECT_EQ(run.status, 0) << program;
    std::string out = run.out;
    std::erase(out, '\r');  // Windows' standard output is in text mode
    // The tool's name, a space, the build's version and one newline, joined by literal
    // concatenation.
    EXPECT_EQ(out, std::string(name) + " " CLOSEOUT_VERSION "\n");
  }
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "--version"));
}

TEST(ToolsTest, TheSampleToolRefusesAFolderWithYardkeepDataUnlessForced) {
  test_support::TempDir drive;
  const std::filesystem::path pen = drive.path() / "PEN7";
  std::filesystem::create_directories(pen);
  // A file with a Yardkeep name inside a subfolder is enough to make the tool refuse; its content
  // does not matter.
  record_writer::write_bytes(pen / "LOTFILE.YBX", std::vector<std::uint8_t>(900, 1));

  // Without --force the tool exits 1, names the file it found, and creates no DEREZEZ.
  ProgramRun run = run_tool(CLOSEOUT_SAMPLE_PROGRAM, {drive.path().string()}, drive.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("already holds Yardkeep data"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("LOTFILE.YBX"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(drive.path() / "DEREZEZ"));

  // The same folder with --force succeeds and writes the lot file under DEREZEZ.
  run = run_tool(CLOSEOUT_SAMPLE_PROGRAM, {"--force", drive.path().string()}, drive.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(drive.path() / "DEREZEZ" / kLotFileName));

  // An empty folder, or one with other files, needs no --force.
  test_support::TempDir fresh;
  // An unrelated file such as notes.txt does not count as Yardkeep data.
  record_writer::write_bytes(fresh.path() / "notes.txt", std::vector<std::uint8_t>{'x'});
  run = run_tool(CLOSEOUT_SAMPLE_PROGRAM, {fresh.path().string()}, fresh.path());
  EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
}  // namespace closeout
