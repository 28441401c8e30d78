// closeout-report on Windows: console text in the console's code page where
// UTF-8 cannot be had, UTF-8 sequences never cut between two writes, and the
// program itself with UTF-8 arguments, folders and output files.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/windows_console.h"
#include "records/utf8_path.h"
#include "support/data_directory_writer.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

TEST(WindowsConsoleTest, TextGoesOutInTheConsolesCodePage) {
  struct Case {
    const char* utf8;
    unsigned code_page;
    const char* expected;
  };
  const Case cases[] = {
      {"Pe\xC3\xB1" "a caf\xC3\xA9", 1252, "Pe\xF1" "a caf\xE9"},
      {"caf\xC3\xA9", 850, "caf\x82"},
      {"PE\xC3\x91" "A", 437, "PE\xA5" "A"},
      {"\xE2\x82\xAC 12", 1252, "\x80 12"},
      {"\xE2\x9C\x93 done", 1252, "? done"},  // no check mark in Windows-1252
      {"\xE2\x9C\x93 caf\xC3\xA9", CP_UTF8, "\xE2\x9C\x93 caf\xC3\xA9"},
      {"", 850, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(windows::in_code_page(c.utf8, c.code_page), c.expected) << c.utf8 << " in " << c.code_page;
  }
}

TEST(WindowsConsoleTest, WritesEndOnAWholeSequence) {
  struct Case {
    std::string bytes;
    std::size_t whole;
  };
  const Case cases[] = {
      {"abc", 3},
      {"a\xC3", 1},
      {"a\xC3\xA9", 3},
      {"\xE2\x9C", 0},
      {"\xE2\x9C\x93", 3},
      {"x\xF0\x9F\x90", 1},
      {"x\xF0\x9F\x90\x84", 5},
      {"a\xFF", 2},  // not UTF-8 at all: nothing to wait for
      {"a\x80", 2},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(windows::whole_sequences(c.bytes), c.whole) << c.bytes;
}

// A default directory and an output file named beyond ASCII, given on the
// command line; the report on standard output (a file here, not a console)
// is the UTF-8 bytes of the --output file, "\n" not made "\r\n".
TEST(WindowsConsoleTest, ReportFromAndToFoldersNamedBeyondAscii) {
  test_support::TempDir dir;
  test_support::DataDirectoryFiles files;
  files.lots = {test_support::closed_lot("L1")};
  files.operator_record = OperatorRecord{"PE\xD1" "A FEEDERS", "", "", "", ""};  // Windows-1252 N tilde
  test_support::write_data_directory(dir.path() / path_from_utf8("Ma\xC3\xB1" "ana"), files);
  const std::string output = dir.path().string() + "\\Informe \xC3\xB1.txt";
  const std::vector<std::string> args{CLOSEOUT_REPORT_PROGRAM, "--drive", "Q=" + dir.path().string(),
                                      "--default-dir", "Q:\\MA\xC3\x91" "ANA", "--start", "2000", "--end", "2010"};

  const std::filesystem::path scratch = dir.path() / "scratch";
  std::filesystem::create_directories(scratch);
  const test_support::ProgramRun printed = test_support::run_program(args, scratch);
  ASSERT_EQ(printed.status, 0) << printed.err;
  EXPECT_NE(printed.out.find("PE\xC3\x91" "A FEEDERS"), std::string::npos) << printed.out;
  EXPECT_EQ(printed.out.find("\r\n"), std::string::npos);

  std::vector<std::string> to_file = args;
  to_file.insert(to_file.end(), {"--output", output});
  const test_support::ProgramRun written = test_support::run_program(to_file, scratch);
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(test_support::file_text(path_from_utf8(output)), printed.out);
}

}  // namespace
}  // namespace closeout
