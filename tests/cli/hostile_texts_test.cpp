// Texts from records and from the command line that a careless program would
// pass straight through: Windows-1252 bytes 0x80-0xFF, NUL, quotes, commas,
// line breaks, bytes that are not UTF-8. closeout-report shows record texts
// converted from Windows-1252, writes JSON that is valid UTF-8 with every
// control byte escaped, and CSV whose fields split back exactly as written.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/report_command.h"
#include "records/directory_list.h"
#include "support/data_directory_writer.h"
#include "fuzz/fuzz_checks.h"
#include "support/temp_dir.h"
#include "tools/record_writer/record_writer.h"

namespace closeout {
namespace {

struct Output {
  int status = -1;
  std::string out;
  std::string err;
};

// C:\DEREZEZ: an operator and lots named in Windows-1252; C:\SPOILT: a lot
// whose gain is NaN, named with an accented letter.
class HostileTextsTest : public ::testing::Test {
 protected:
  HostileTextsTest() {
    test_support::DataDirectoryFiles home;
    home.lots = {test_support::closed_lot("CAF\xC9"), test_support::closed_lot(std::string("NUL\0LOT", 7))};
    home.operator_record = OperatorRecord{"CAF\xC9 \x80 FEEDERS, \"LLC\"", std::string("RR 2\0BOX", 8),
                                          "\x93" "308\x94" "5551", "line\r\nbreak", "\x81\x8D\xFF"};
    test_support::write_data_directory(drive_.path() / "DEREZEZ", home);
    test_support::DataDirectoryFiles spoilt;
    spoilt.lots = {test_support::closed_lot("B\xC9" "AD")};
    spoilt.lots[0].gain = std::nanf("");
    test_support::write_data_directory(drive_.path() / "SPOILT", spoilt);
  }

  Output run(const std::string& format, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--drive", "C=" + drive_.path().string(), "--start", "2000", "--end", "2010",
                                  "--format", format, "--dir", "C:\\SPOILT", "--dir", "C:\\PEN \"2\", NORTH\nSIDE"};
    args.insert(args.end(), more.begin(), more.end());
    std::ostringstream out;
    std::ostringstream err;
    Output output;
    output.status = run_report_command(args, CompileEnvironment{}, out, err);
    output.out = out.str();
    output.err = err.str();
    return output;
  }

  test_support::TempDir drive_;
};

TEST_F(HostileTextsTest, TheTextReportShowsRecordTextsAsWindows1252) {
  const Output text = run("text");
  ASSERT_EQ(text.status, kExitReport) << text.err;
  EXPECT_TRUE(fuzz::is_valid_utf8(text.out));
  EXPECT_NE(text.out.find("CAF\xC3\x89 \xE2\x82\xAC FEEDERS, \"LLC\""), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("RR 2\xEF\xBF\xBD" "BOX"), std::string::npos) << "NUL shows as U+FFFD";
  EXPECT_NE(text.out.find("(\xE2\x80\x9C" "30) 8\xE2\x80\x9D" "5 - 551"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("\xEF\xBF\xBD\xEF\xBF\xBD\xC3\xBF"), std::string::npos) << "undefined bytes as U+FFFD";
  // A line break or an escape in a record text does not break the report line or reach the terminal.
  EXPECT_NE(text.out.find("line\xEF\xBF\xBD\xEF\xBF\xBD" "break"), std::string::npos) << text.out;
  EXPECT_NE(text.err.find("B\xC3\x89" "AD"), std::string::npos) << text.err;
}

// Arguments are typed by a user or built by a script: whatever bytes they
// hold, the text report is valid UTF-8 with no control character in a line.
TEST_F(HostileTextsTest, TheTextReportIsValidUtf8WhateverTheArgumentsHold) {
  const Output text = run("text", {"--ref-feed", "\xE9t\x1B[31m\xC3", "--origin", ""});
  ASSERT_EQ(text.status, kExitReport) << text.err;
  EXPECT_TRUE(fuzz::is_valid_utf8(text.out));
  for (char c : text.out) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << int{c};
  EXPECT_NE(text.out.find("\xEF\xBF\xBDt\xEF\xBF\xBD[31m\xEF\xBF\xBD"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Not read: C:\\PEN \"2\", NORTH\xEF\xBF\xBDSIDE (not found)"), std::string::npos) << text.out;
  EXPECT_TRUE(fuzz::is_valid_utf8(text.err));
  EXPECT_EQ(text.err.find('\x1B'), std::string::npos) << text.err;
}

TEST_F(HostileTextsTest, JsonIsValidUtf8WithEveryControlByteEscaped) {
  // A saved directory list whose two texts hold every byte 0x00 to 0x1F.
  std::string low;
  std::string high;
  for (char byte = 0x00; byte <= 0x18; ++byte) low += byte;
  for (char byte = 0x19; byte <= 0x1F; ++byte) high += byte;
  std::vector<std::uint8_t> list = record_writer::encode_directory_record(1, low);
  const std::vector<std::uint8_t> second = record_writer::encode_directory_record(2, high);
  list.insert(list.end(), second.begin(), second.end());
  record_writer::write_bytes(drive_.path() / "DEREZEZ" / kDirectoryListFileName, list);
  // An entry from a terminal that is not UTF-8: the lone byte 0xE9.
  const Output json = run("json", {"--roughage", "\xE9" "20", "--saved-directories"});
  ASSERT_EQ(json.status, kExitReport) << json.err;
  EXPECT_TRUE(fuzz::is_valid_utf8(json.out));
  for (char c : json.out) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << int{c};
  EXPECT_NE(json.out.find("\"\xEF\xBF\xBD" "20\""), std::string::npos) << "the bad byte replaced, the rest kept";
  EXPECT_NE(json.out.find("the figures of lot B\xC3\x89" "AD"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("C:\\\\PEN \\\"2\\\", NORTH\\nSIDE"), std::string::npos) << json.out;
  // The NUL, loaded as U+FFFD, is '?' in a box, which holds Windows-1252 only.
  EXPECT_NE(json.out.find("\"text\": \"?\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\u0008\\t\\n"
                          "\\u000b\\u000c\\r\\u000e\\u000f\\u0010\\u0011\\u0012\\u0013\\u0014\\u0015\\u0016\\u0017\\u0018\""),
            std::string::npos)
      << json.out;
  EXPECT_NE(json.out.find("\"text\": \"\\u0019\\u001a\\u001b\\u001c\\u001d\\u001e\\u001f\""), std::string::npos);
}

TEST_F(HostileTextsTest, CsvFieldsSplitBackExactly) {
  const Output csv = run("csv");
  ASSERT_EQ(csv.status, kExitReport) << csv.err;
  std::vector<std::vector<std::string>> rows;
  ASSERT_TRUE(fuzz::parse_csv(csv.out, &rows)) << csv.out;
  std::vector<std::string> not_read;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 2u) << csv.out;
    if (row[0] == "Not read:") not_read.push_back(row[1]);
  }
  // Visited from the last box to the first.
  EXPECT_EQ(not_read, (std::vector<std::string>{"C:\\PEN \"2\", NORTH\nSIDE (not found)",
                                                "C:\\SPOILT (figures out of range)"}));
}

}  // namespace
}  // namespace closeout
