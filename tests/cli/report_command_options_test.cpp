#include "cli/report_command_options.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace closeout {
namespace {

using Args = std::vector<std::string>;

ReportCommandOptions parsed(const Args& args) {
  ReportCommandOptions options;
  std::string error;
  EXPECT_TRUE(parse_report_command(args, &options, &error)) << error;
  return options;
}

TEST(ReportCommandOptionsTest, EachOptionFillsItsControlExactly) {
  ReportCommandOptions o = parsed({"--start", "  03", "--end", "2005", "--origin", "-Texas ", "--facility", "Open Lot",
                                   "--age", "Calves", "--gender", "Steers", "--in-weight", "600", "--month", "May",
                                   "--ref-feed", "corn", "--breed", "Beef", "--roughage", "", "--default-dir",
                                   "D:\\YARD", "--format", "json", "--output", "out.json"});
  const Criteria& c = o.criteria;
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
  ReportCommandOptions o = parsed({"--start", "1", "--end", "2", "--dir", "C:\\A", "--dir", "", "--dir=C:\\C"});
  EXPECT_EQ(o.criteria.further_directories[0], "C:\\A");
  EXPECT_EQ(o.criteria.further_directories[1], "");
  EXPECT_EQ(o.criteria.further_directories[2], "C:\\C");
  EXPECT_EQ(o.criteria.further_directories[3], "");
}

TEST(ReportCommandOptionsTest, YearsAreCompletedAsTheWindowCompletesThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"10", "2010"}, {" 79 ", "2079"}, {"81", "1981"}, {"80", "80"}, {"2019", "2019"}, {"  2019 ", "2019"}, {"", ""}};
  for (const auto& [given, completed] : cases) {
    const ReportCommandOptions o = parsed({"--start", given, "--end", given});
    EXPECT_EQ(o.criteria.start_year, completed) << given;
    EXPECT_EQ(o.criteria.end_year, completed) << given;
  }
}

TEST(ReportCommandOptionsTest, DrivesMapLettersAndADashIsStandardOutput) {
  ReportCommandOptions o = parsed({"--start", "1", "--end", "2", "--drive", "d=/srv/yard", "--drive", "E=/srv/other",
                                   "--output", "-"});
  EXPECT_EQ(o.drives.folder('D'), std::filesystem::absolute("/srv/yard"));  // on Windows: of the current drive
  EXPECT_EQ(o.drives.folder('E'), std::filesystem::absolute("/srv/other"));
  EXPECT_FALSE(o.output_file);
}

TEST(ReportCommandOptionsTest, SavedDirectoriesComeFirstSixteenInAll) {
  Criteria criteria;
  std::string error;
  const std::vector<std::string> saved = {"C:\\PEN2" + std::string(18, ' '), std::string(25, ' '), "PEN3"};
  ASSERT_TRUE(fill_further_directories(saved, {"C:\\X", ""}, &criteria, &error));
  EXPECT_EQ(criteria.further_directories[0], saved[0]);
  EXPECT_EQ(criteria.further_directories[1], "PEN3");
  EXPECT_EQ(criteria.further_directories[2], "C:\\X");
  EXPECT_EQ(criteria.further_directories[3], "");
  EXPECT_FALSE(fill_further_directories(saved, std::vector<std::string>(15, "C:\\Y"), &criteria, &error));
  EXPECT_EQ(error, "at most 16 further directories: 2 saved and 15 --dir given");
}

TEST(ReportCommandOptionsTest, UsageErrors) {
  Args sixteen_dirs;
  for (int i = 0; i < 17; ++i) {
    sixteen_dirs.push_back("--dir");
    sixteen_dirs.push_back("C:\\D" + std::to_string(i));
  }
  sixteen_dirs.insert(sixteen_dirs.end(), {"--start", "1", "--end", "2"});
  struct Case {
    Args args;
    const char* error;
  };
  const Case cases[] = {
      {{"--end", "2005"}, "--start is required"},
      {{"--start", "2005"}, "--end is required"},
      {{"--start", "1", "--end"}, "--end needs a value"},
      {{"--start", "1", "--end", "2", "--colour", "red"}, "unknown option --colour"},
      {{"--start", "1", "--end", "2", "extra"}, "unexpected argument \"extra\""},
      {{"--start", "1", "--start", "2", "--end", "2"}, "--start is given twice"},
      {{"--start", "1", "--end", "2", "--format", "xml"}, "--format is text, csv or json, not \"xml\""},
      {{"--start", "1", "--end", "2", "--drive", "CC"}, "a drive is given as LETTER=FOLDER"},
      {sixteen_dirs, "at most 16 further directories: 17 --dir given"},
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
    EXPECT_FALSE(parse_report_command(c.args, &options, &error)) << c.error;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(ReportCommandOptionsTest, ABreakdownByAnyKeyTheLotListAndTheDefinitions) {
  for (GroupKey key : kGroupKeys) {
    EXPECT_EQ(parsed({"--start", "1", "--end", "2", "--by", std::string(group_key_name(key))}).by, key);
  }
  EXPECT_EQ(parsed({"--start", "1", "--end", "2", "--by", " IN-WEIGHT "}).by, GroupKey::in_weight);
  const ReportCommandOptions plain = parsed({"--start", "1", "--end", "2"});
  EXPECT_FALSE(plain.by);
  EXPECT_FALSE(plain.lots);
  EXPECT_TRUE(parsed({"--lots", "--start", "1", "--end", "2"}).lots);
  EXPECT_TRUE(parsed({"--definitions"}).definitions);
}

TEST(ReportCommandOptionsTest, HelpNeedsNothingElseAndNamesEveryOption) {
  EXPECT_TRUE(parsed({"--help"}).help);
  EXPECT_FALSE(parsed({"--start", "1", "--end", "2", "--origin", "--help"}).help);
  const std::string usage = report_command_usage();
  for (const char* option : {"--start", "--end", "--origin", "--facility", "--age", "--gender", "--in-weight",
                             "--month", "--ref-feed", "--breed", "--roughage", "--default-dir", "--dir", "--drive",
                             "--saved-directories", "--format", "--output", "-h,", "--help", "--by", "--lots",
                             "--definitions", "--spread", "--checks", "--exclude-flagged", "--check"}) {
    EXPECT_NE(usage.find(std::string(" ") + option + " "), std::string::npos) << option;
  }
  for (GroupKey key : kGroupKeys) EXPECT_NE(usage.find(group_key_name(key)), std::string::npos);
  // The keys are listed within the width of a terminal.
  const std::size_t breakdowns = usage.find("Breakdowns and lots");
  std::istringstream lines(usage.substr(breakdowns, usage.find("Output:") - breakdowns));
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 78u) << line;
  for (const char* status : {"  0  ", "  1  ", "  2  ", "  3  "}) EXPECT_NE(usage.find(status), std::string::npos);
}

}  // namespace
}  // namespace closeout
