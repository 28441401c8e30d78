/*
 * Tests the command-line parser of the report program. Each test builds an argument vector, hands
 * it to parse_report_command and checks what lands in ReportCommandOptions: criteria strings,
 * output format and file, drive folders, planned-pen projection, breakdown key and flags. On a
 * refusal, it checks that the error message begins with the expected text. Further tests cover
 * fill_further_directories, which merges a saved directory list with the command line's
 * directories, and parse_directory_list for text files of directories. Others check that the usage
 * text and the manual page name every option. No state is shared between cases: each parse starts
 * from a freshly constructed options object.
 */
#include "cli/report_command_options.h"

#include "cli/directory_list_file.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace closeout {
namespace {

using Args = std::vector<std::string>;

// A refusal fails the current test with the parser's own message, yet the options are still
// returned, so the caller's checks run and show what was filled.
ReportCommandOptions parsed(const Args& args) {
  ReportCommandOptions options;
  std::string error;
  EXPECT_TRUE(parse_report_command(args, &options, &error)) << error;
  return options;
}

TEST(ReportCommandOptionsTest, EachOptionFillsItsControlExactly) {
  // Years are trimmed and completed ("  03" becomes "2003"). The other text fields are kept byte
  // for byte: origin "-Texas " keeps its dash and trailing space, and an empty roughage stays
  // empty rather than taking its default.
  ReportCommandOptions o = parsed({"--start", "  03", "--end", "2005", "--origin", "-Texas ", "--facility", "Open Lot",
                                   "--age", "Calves", "--gender", "Steers", "--in-weight", "600", "--month", "May",
                                   "--ref-feed", "corn", "--breed", "Beef", "--roughage", "", "--default-dir",
                                   "D:\\YARD", "--format", "json", "--output", "out.json"});
  const Criteria& c = o.criteria;
  // Grouping the fields into arrays lets one check compare several at once, and a failure prints
  // both arrays whole.
  EXPECT_EQ((std::array<std::string, 4>{c.start_year, c.end_year, c.origin, c.diet_roughage}),
            (std::array<std::string, 4>{"2003", "2005", "-Texas ", ""}));  // the years completed
  EXPECT_EQ((std::array<std::string, 7>{c.facility, c.age_started, c.gender, c.in_weight, c.month_started,
                                        c.reference_feed, c.breed_type}),
            (std::array<std::string, 7>{"Open Lot", "Calves", "Steers", "600", "May", "corn", "Beef"}));
  EXPECT_EQ(c.default_directory, "D:\\YARD");
  EXPECT_EQ(o.format, OutputFormat::json);
  EXPECT_EQ(o.output_file, "out.json");
}

TEST(ReportCommandOptionsTest, DefaultsAndTheEqualsForm) {
  // Only the first '=' splits option from value, so "--origin=a=b" yields "a=b". "--end=" is an
  // accepted empty value, unlike a bare "--end" at the end. Options left out keep their defaults:
  // roughage "12", default directory C:\DEREZEZ, text format and no output file.
  ReportCommandOptions o = parsed({"--start=2003", "--end=", "--origin=a=b"});
  EXPECT_EQ(o.criteria.start_year, "2003");
  EXPECT_EQ(o.criteria.end_year, "");
  EXPECT_EQ(o.criteria.origin, "a=b");
  EXPECT_EQ(o.criteria.diet_roughage, "12");
  EXPECT_EQ(o.criteria.default_directory, "C:\\DEREZEZ");
  EXPECT_EQ(o.format, OutputFormat::text);
  EXPECT_FALSE(o.output_file);
}

TEST(ReportCommandOptionsTest, DirectoriesFillTheBoxesInOrderBlanksKeepTheirPlace) {
  // Each --dir fills the next box in command-line order, and an empty value still takes its box,
  // so C:\C lands in box 2. Box 3 exists only because the list is padded with blank boxes.
  ReportCommandOptions o = parsed({"--start", "1", "--end", "2", "--dir", "C:\\A", "--dir", "", "--dir=C:\\C"});
  EXPECT_EQ(o.criteria.further_directories[0], "C:\\A");
  EXPECT_EQ(o.criteria.further_directories[1], "");
  EXPECT_EQ(o.criteria.further_directories[2], "C:\\C");
  EXPECT_EQ(o.criteria.further_directories[3], "");
}

TEST(ReportCommandOptionsTest, YearsAreCompletedAsTheWindowCompletesThem) {
  // These cases pin the completion exactly. "10" and " 79 " gain 20 after trimming, and "81" gains
  // 19, yet "80" is left as "80". Four-digit years are only trimmed, and an empty year stays
  // empty.
  const std::pair<const char*, const char*> cases[] = {
      {"10", "2010"}, {" 79 ", "2079"}, {"81", "1981"}, {"80", "80"}, {"2019", "2019"}, {"  2019 ", "2019"}, {"", ""}};
  for (const auto& [given, completed] : cases) {
    const ReportCommandOptions o = parsed({"--start", given, "--end", given});
    EXPECT_EQ(o.criteria.start_year, completed) << given;
    EXPECT_EQ(o.criteria.end_year, completed) << given;
  }
}

TEST(ReportCommandOptionsTest, DrivesMapLettersAndADashIsStandardOutput) {
  // The drive letter's case does not matter: "d=" sets D. The folder is kept as an absolute path.
  // "--output -" means standard output and leaves output_file empty, just as no --output would.
  ReportCommandOptions o = parsed({"--start", "1", "--end", "2", "--drive", "d=/srv/yard", "--drive", "E=/srv/other",
                                   "--output", "-"});
  EXPECT_EQ(o.drives.folder('D'), std::filesystem::absolute("/srv/yard"));  // on Windows: of the current drive
  EXPECT_EQ(o.drives.folder('E'), std::filesystem::absolute("/srv/other"));
  EXPECT_FALSE(o.output_file);
}

TEST(ReportCommandOptionsTest, SavedDirectoriesComeFirstAndTheCommandLineHasNoLimit) {
  Criteria criteria;
  // The first saved entry is C:\PEN2 padded with spaces to 25 characters; it is kept with its
  // padding. The all-space entry is dropped, so PEN3 moves up to box 1 and the command line's C:\X
  // follows at box 2.
  const std::vector<std::string> saved = {"C:\\PEN2" + std::string(18, ' '), std::string(25, ' '), "PEN3"};
  fill_further_directories(saved, {"C:\\X", ""}, &criteria);
  // Two saved and two given entries make four, and blank boxes pad the list to sixteen.
  ASSERT_EQ(criteria.further_directories.size(), 16u);  // blank boxes up to the window's sixteen
  EXPECT_EQ(criteria.further_directories[0], saved[0]);
  EXPECT_EQ(criteria.further_directories[1], "PEN3");
  EXPECT_EQ(criteria.further_directories[2], "C:\\X");
  EXPECT_EQ(criteria.further_directories[3], "");
  // Two saved plus fifteen given make seventeen, past sixteen; none is dropped, and the last C:\Y
  // sits at index 16.
  fill_further_directories(saved, std::vector<std::string>(15, "C:\\Y"), &criteria);
  ASSERT_EQ(criteria.further_directories.size(), 17u);
  EXPECT_EQ(criteria.further_directories[16], "C:\\Y");

  // Forty --dir options through the parser are all kept in order, with no cap at the window's
  // sixteen.
  Args forty = {"--start", "1", "--end", "2"};
  for (int i = 0; i < 40; ++i) forty.insert(forty.end(), {"--dir", "C:\\D" + std::to_string(i)});
  const ReportCommandOptions o = parsed(forty);
  ASSERT_EQ(o.criteria.further_directories.size(), 40u);
  EXPECT_EQ(o.criteria.further_directories[39], "C:\\D39");
}

TEST(ReportCommandOptionsTest, UsageErrors) {
  struct Case {
    Args args;
    const char* error;
  };
  // Each expected message only needs to be a prefix of the real error. The --definitions cases
  // show that options are still checked even though no years are needed. "--drive d=/a" then
  // "D=/b" counts as a repeat because letters match regardless of case.
  const Case cases[] = {
      {{"--end", "2005"}, "--start is required"},
      {{"--start", "2005"}, "--end is required"},
      {{"--start", "1", "--end"}, "--end needs a value"},
      {{"--start", "1", "--end", "2", "--colour", "red"}, "unknown option --colour"},
      {{"--start", "1", "--end", "2", "extra"}, "unexpected argument \"extra\""},
      {{"--start", "1", "--start", "2", "--end", "2"}, "--start is given twice"},
      {{"--start", "1", "--end", "2", "--format", "xml"}, "--format is text, csv or json, not \"xml\""},
      {{"--start", "1", "--end", "2", "--drive", "CC"}, "a drive is given as LETTER=FOLDER"},
      // Every option but --dir and --drive once: a repeated one is a slip.
      {{"--start", "1", "--end", "2", "--lots", "--lots"}, "--lots is given twice"},
      {{"--start", "1", "--end", "2", "--saved-directories", "--saved-directories"},
       "--saved-directories is given twice"},
      {{"--definitions", "--definitions"}, "--definitions is given twice"},
      {{"--start", "1", "--end", "2", "--strict", "--strict"}, "--strict is given twice"},
      {{"--start", "1", "--end", "2", "--dirs-from", "a", "--dirs-from=b"}, "--dirs-from is given twice"},
      {{"--start", "1", "--end", "2", "--format", "csv", "--format", "csv"}, "--format is given twice"},
      {{"--start", "1", "--end", "2", "--output", "a", "--output", "a"}, "--output is given twice"},
      {{"--definitions", "--bogus"}, "unknown option --bogus"},
      {{"--definitions", "--format", "xml"}, "--format is text, csv or json, not \"xml\""},
      {{"--definitions", "--start", "x"}, "--start is a year in digits"},
      // A year is digits; the trimming the window does comes first.
      {{"--start", "2014.5", "--end", "2023"}, "--start is a year in digits (2014, or 14 for 2014), not \"2014.5\""},
      {{"--start", "abc", "--end", "2023"}, "--start is a year in digits (2014, or 14 for 2014), not \"abc\""},
      {{"--start", "2014", "--end", " 20 23"}, "--end is a year in digits"},
      {{"--start", "2014", "--end", "-2023"}, "--end is a year in digits"},
      {{"--start", "2014", "--end", "２０２３"}, "--end is a year in digits"},  // full-width digits
      {{"--start", "1", "--end", "2", "--drive", "d=/a", "--drive", "D=/b"}, "--drive D is given twice"},
      {{"--start", "1", "--end", "2", "--by", "weight"},
       "--by is year, month, gender, in-weight, age, breed, facility, origin, directory or thirds, not \"weight\""},
      {{"--start", "1", "--end", "2", "--by", "year", "--by", "month"}, "--by is given twice"},
      {{"--start", "1", "--end", "2", "--by"}, "--by needs a value"},
      {{"--start", "1", "--end", "2", "--lots=yes"}, "--lots takes no value"},
  };
  for (const Case& c : cases) {
    ReportCommandOptions options;
    std::string error;
    // The expected message is streamed on failure so the report says which case passed when it
    // should have been refused.
    EXPECT_FALSE(parse_report_command(c.args, &options, &error)) << c.error;
    // rfind with position 0 can only match at the start, so this is a prefix test: the real error
    // may add detail after the expected text.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

// --project: the four keys required, two optional, each once; a usage error names the key.
TEST(ReportCommandOptionsTest, ThePlannedPen) {
  // --project takes a comma-separated KEY=VALUE list in any order. weight may be fractional,
  // target may be negative, and cog accepts a leading '+'.
  const ReportCommandOptions options =
      parsed({"--start", "1", "--end", "2", "--project", "head=120,weight=650.5,buy=245,sell=190,target=-50,cog=+10"});
  ASSERT_TRUE(options.projection);
  EXPECT_EQ(options.projection->head, 120);
  EXPECT_EQ(options.projection->pay_weight, 650.5);
  EXPECT_EQ(options.projection->purchase_price, 245);
  EXPECT_EQ(options.projection->sale_price, 190);
  EXPECT_EQ(options.projection->target_profit, -50);
  EXPECT_EQ(options.projection->cost_of_gain_change, 10);
  // With target and cog absent, both come out as 0. With no --project at all, the optional stays
  // empty.
  const ReportCommandOptions defaults = parsed({"--start", "1", "--end", "2", "--project=sell=1,buy=0,weight=1,head=1"});
  EXPECT_EQ(defaults.projection->target_profit, 0);
  EXPECT_EQ(defaults.projection->cost_of_gain_change, 0);
  EXPECT_FALSE(parsed({"--start", "1", "--end", "2"}).projection);

  // Each missing required key is named. head must be a whole number of 1 or more, weight above 0
  // and buy 0 or more. An empty value, "1e3" and cog=-101 are refused. Unknown keys get the list
  // of all six, and a repeated key is named. A trailing comma makes an empty item, which is
  // refused.
  const std::pair<const char*, const char*> cases[] = {
      {"weight=650,buy=245,sell=190", "--project needs head=..."},
      {"head=120,buy=245,sell=190", "--project needs weight=..."},
      {"head=120,weight=650,sell=190", "--project needs buy=..."},
      {"head=120,weight=650,buy=245", "--project needs sell=..."},
      {"head=0,weight=650,buy=245,sell=190", "--project head is a whole number of head, 1 or more, not \"0\""},
      {"head=12.5,weight=650,buy=245,sell=190", "--project head is a whole number"},
      {"head=120,weight=-650,buy=245,sell=190", "--project weight is the pay weight a head in lb, above 0, not \"-650\""},
      {"head=120,weight=0,buy=245,sell=190", "--project weight is"},
      {"head=120,weight=650,buy=abc,sell=190", "--project buy is the purchase price in $/cwt, 0 or more, not \"abc\""},
      {"head=120,weight=650,buy=245,sell=", "--project sell is"},
      {"head=120,weight=650,buy=245,sell=1e3", "--project sell is"},
      {"head=120,weight=650,buy=245,sell=190,cog=-101", "--project cog is"},
      {"head=120,weight=650,buy=245,sell=190,target=x", "--project target is"},
      {"head=120,weight=650,buy=245,sell=190,price=3",
       "--project has no key \"price\"; the keys are head, weight, buy, sell, target and cog"},
      {"head=120,head=121,weight=650,buy=245,sell=190", "--project gives head twice"},
      {"head=120,weight=650,buy=245,sell=190,", "--project takes KEY=VALUE items separated by commas, not \"\""},
  };
  for (const auto& [pen, message] : cases) {
    ReportCommandOptions refused;
    std::string error;
    EXPECT_FALSE(parse_report_command({"--start", "1", "--end", "2", "--project", pen}, &refused, &error)) << pen;
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
  }
}

TEST(ReportCommandOptionsTest, ABreakdownByAnyKeyTheLotListAndTheDefinitions) {
  // Every GroupKey parses back from its own name. The " IN-WEIGHT " case shows that matching trims
  // spaces and ignores case.
  for (GroupKey key : kGroupKeys) {
    EXPECT_EQ(parsed({"--start", "1", "--end", "2", "--by", std::string(group_key_name(key))}).by, key);
  }
  EXPECT_EQ(parsed({"--start", "1", "--end", "2", "--by", " IN-WEIGHT "}).by, GroupKey::in_weight);
  const ReportCommandOptions plain = parsed({"--start", "1", "--end", "2"});
  EXPECT_FALSE(plain.by);
  EXPECT_FALSE(plain.lots);
  // --lots may come before the years; option order is free.
  EXPECT_TRUE(parsed({"--lots", "--start", "1", "--end", "2"}).lots);
  EXPECT_TRUE(parsed({"--definitions"}).definitions);
  // --definitions reads the other options as a report does; no years needed.
  const ReportCommandOptions definitions = parsed({"--definitions", "--format", "json", "--output", "d.json"});
  EXPECT_EQ(definitions.format, OutputFormat::json);
  EXPECT_EQ(definitions.output_file, "d.json");
}

TEST(ReportCommandOptionsTest, YearsOfDigitsAnySpacesAroundThemAndEmptyStayAsTheyWere) {
  // Only trimming happens here. One digit, three digits and five digits stay as given, "0" stays
  // "0", and a value of spaces only becomes empty.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "1"}, {"80", "80"}, {" 5 ", "5"}, {"123", "123"}, {"12345", "12345"}, {"   ", ""}, {"0", "0"}};
  for (const auto& [given, completed] : cases) {
    EXPECT_EQ(parsed({"--start", given, "--end", "2023"}).criteria.start_year, completed) << given;
  }
}

TEST(ReportCommandOptionsTest, StrictVersionAndTheDirectoryList) {
  // The --dirs-from path is stored as given, without being opened or checked here.
  const ReportCommandOptions o = parsed({"--start", "1", "--end", "2", "--strict", "--dirs-from", "yards.txt"});
  EXPECT_TRUE(o.strict);
  EXPECT_EQ(o.directory_list, "yards.txt");
  EXPECT_FALSE(parsed({"--start", "1", "--end", "2"}).strict);
  EXPECT_TRUE(parsed({"--version"}).version);
  // Once --version is seen nothing more is read, so a following unknown option raises no error.
  EXPECT_TRUE(parsed({"--version", "--bogus"}).version);  // as --help: nothing more is read
}

TEST(DirectoryListFileTest, OneDirectoryALineCommentsAndBlankLinesLeftOut) {
  struct Case {
    std::string text;
    std::vector<std::string> directories;
  };
  // Lines may end with LF or CR LF, and the last line needs no newline. A leading UTF-8 byte order
  // mark is dropped. Blank or whitespace-only lines are left out, as is any line whose first
  // non-blank character is '#', like "  # Smith". Other lines keep their surrounding spaces, and a
  // '#' inside a line is ordinary text. Empty input gives an empty list.
  const Case cases[] = {
      {"C:\\A\nC:\\B\n", {"C:\\A", "C:\\B"}},
      {"C:\\A\r\nC:\\B", {"C:\\A", "C:\\B"}},  // CR LF, no newline at the end
      {"\xEF\xBB\xBF" "C:\\A\n", {"C:\\A"}},  // a byte order mark is not part of the first line
      {"# the clients\n\n   \n\t\n  # Smith\nPEN2\n  D:\\YARD  \n", {"PEN2", "  D:\\YARD  "}},
      {"C:\\PE\xC3\x91" "A\n", {"C:\\PE\xC3\x91" "A"}},  // UTF-8 kept as it is
      {"C:\\A#1\n", {"C:\\A#1"}},  // # only starts a comment at the start of a line
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> directories;
    EXPECT_TRUE(parse_directory_list(c.text, &directories).ok()) << c.text;
    EXPECT_EQ(directories, c.directories) << c.text;
  }
  // Text that is not UTF-8 is refused with the line's number, counting from 1. The NUL case builds
  // the string with an explicit length of 6 so the NUL and the B after it survive; a NUL byte is
  // refused too.
  const std::pair<std::string, std::string> not_text[] = {
      {"C:\\A\nC:\\\xD1" "A\n", "line 2 is not UTF-8 text"},  // Windows-1252, not UTF-8
      {std::string("C:\\A\0B", 6), "line 1 is not UTF-8 text"},
      {"\xC0\xAF\n", "line 1 is not UTF-8 text"}};  // an overlong "/"
  for (const auto& [text, error] : not_text) {
    std::vector<std::string> directories;
    const Status status = parse_directory_list(text, &directories);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(), error);
  }
}

TEST(ReportCommandOptionsTest, HelpNeedsNothingElseAndNamesEveryOption) {
  EXPECT_TRUE(parsed({"--help"}).help);
  // Here "--help" is taken as --origin's value, so it does not request help.
  EXPECT_FALSE(parsed({"--start", "1", "--end", "2", "--origin", "--help"}).help);
  const std::string usage = report_command_usage();
  for (const char* option : {"--start", "--end", "--origin", "--facility", "--age", "--gender", "--in-weight",
                             "--month", "--ref-feed", "--breed", "--roughage", "--default-dir", "--dir", "--drive",
                             "--saved-directories", "--format", "--output", "-h,", "--help", "--by", "--lots",
                             "--definitions", "--dirs-from", "--strict", "--version", "--spread", "--checks",
                             "--exclude-flagged", "--check"}) {
    // Requiring a space on each side stops one name being found inside another, such as "--dir"
    // inside "--dirs-from". "-h," matches the short form listed before --help.
    EXPECT_NE(usage.find(std::string(" ") + option + " "), std::string::npos) << option;
  }
  for (GroupKey key : kGroupKeys) EXPECT_NE(usage.find(group_key_name(key)), std::string::npos);
  // The keys are listed within the width of a terminal.
  const std::size_t breakdowns = usage.find("Breakdowns and lots");
  std::istringstream lines(usage.substr(breakdowns, usage.find("Output:") - breakdowns));
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 78u) << line;
  // The exit statuses 0 to 4 must each appear with two spaces on both sides, as a listed entry.
  for (const char* status : {"  0  ", "  1  ", "  2  ", "  3  ", "  4  "}) {
    EXPECT_NE(usage.find(status), std::string::npos);
  }
  std::istringstream all_lines(usage);
  for (std::string line; std::getline(all_lines, line);) EXPECT_LE(line.size(), 78u) << line;
}

// The manual names every option --help does, as roff writes it ("\-\-dir"),
// and quotes no empty argument: `.B \-\-dir ""` printed "--dir is a blank box".
TEST(ReportCommandOptionsTest, TheManualNamesEveryOption) {
  // CLOSEOUT_MAN_PAGE is a path supplied to the build; if it cannot be opened, the test stops
  // before any search.
  std::ifstream file(CLOSEOUT_MAN_PAGE);
  ASSERT_TRUE(file) << CLOSEOUT_MAN_PAGE;
  std::stringstream manual;
  manual << file.rdbuf();
  const std::vector<std::string> names = report_command_option_names();
  EXPECT_GE(names.size(), 20u);
  for (const std::string& name : names) {
    std::string roff;
    // roff writes each hyphen as "\-", so "--dir" is searched for as "\-\-dir".
    for (char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(manual.str().find(roff), std::string::npos) << name << " is not in the manual";
  }
  // Two adjacent double quotes anywhere in the manual count as an empty roff argument.
  EXPECT_EQ(manual.str().find("\"\""), std::string::npos) << "an empty roff argument";
  EXPECT_NE(manual.str().find(".SH EXAMPLES"), std::string::npos);
}

}  // namespace
}  // namespace closeout
