// --table-only and the lot list's choices (--sort, --columns, --top), as a
// script uses them: the real program, its output read back as CSV.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/group_key.h"
#include "support/data_directory_writer.h"
#include "support/program_run.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::ProgramRun;
using Rows = std::vector<std::vector<std::string>>;

// CSV as a spreadsheet reads it: fields in quotes may hold commas, quotes
// (doubled) and line breaks; rows end in CR LF. False when it is not CSV.
bool parse_csv(const std::string& text, Rows* rows) {
  // Walks the text once, with `quoted` true from an opening quote to its closing one. A comma or
  // CR ends a field, and only CR LF ends a row, so text that stops without a final CR LF still
  // holds a field or row and fails at the end.
  rows->clear();
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      // A quote is only allowed at the start of a field, so ab"c is rejected rather than read as
      // text.
      if (!field.empty()) return false;  // a quote inside an unquoted field
      quoted = true;
    } else if (c == ',') {
      row.push_back(field);
      field.clear();
    } else if (c == '\r') {
      // A lone CR, or a CR at the very end, is not a row end and fails the parse.
      if (i + 1 >= text.size() || text[i + 1] != '\n') return false;
      row.push_back(field);
      field.clear();
      rows->push_back(row);
      row.clear();
      // Steps past the LF that was just checked, so the next character read starts the next row.
      ++i;
    } else if (c == '\n') {
      return false;  // rows end in CR LF
    } else {
      field += c;
    }
  }
  // Empty text passes with no rows. An unclosed quote, or any text after the last CR LF, fails.
  return !quoted && row.empty() && field.empty();
}

// One header row, then rows of as many fields.
void expect_one_table(const std::string& csv, const std::string& first_heading) {
  Rows rows;
  ASSERT_TRUE(parse_csv(csv, &rows)) << csv;
  // Asks for at least the header and one row, so an empty table fails too.
  ASSERT_GE(rows.size(), 2u) << csv;
  EXPECT_EQ(rows[0][0], first_heading);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    // Every row must be as wide as the header, which catches fields split by a quote or comma that
    // was read wrongly.
    EXPECT_EQ(rows[r].size(), rows[0].size()) << "row " << r;
    // A later row that starts with the first heading would mean a second table was printed after
    // the first.
    EXPECT_NE(rows[r][0], rows[0][0]) << "a second header row at " << r;
  }
}

#ifdef CLOSEOUT_SAMPLE_DRIVE
// The sample with a directory that is not there, and a reference feed that
// no ration names: a note and a "Not read" line, both on standard error.
std::vector<std::string> sample_args(std::vector<std::string> more) {
  // The years 1990 to 2030 and the sample drive mapped as C are fixed. The missing C:\NOPE and the
  // unknown feed are what make the run print its note and "Not read" line.
  std::vector<std::string> args{CLOSEOUT_REPORT_PROGRAM, "--drive", "C=" CLOSEOUT_SAMPLE_DRIVE,
                                "--start", "1990", "--end", "2030", "--ref-feed", "cron",
                                "--dir", "C:\\PEN2", "--dir", "C:\\PEN3", "--dir", "C:\\NOPE"};
  // The test's own options go after the fixed ones.
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(TableOnlyTest, EveryBreakdownAndTheLotListLoadAsOneTable) {
  test_support::TempDir scratch;
  struct Case {
    std::vector<std::string> args;
    std::string first_heading;
  };
  // One case for the lot list, one for the bare figures table (neither --lots nor --by, headed
  // "Figure"), then one per group key, headed by that key's caption.
  std::vector<Case> cases{{{"--lots"}, "Directory"}, {{}, "Figure"}};
  for (GroupKey key : kGroupKeys) {
    cases.push_back({{"--by", std::string(group_key_name(key))}, std::string(group_key_caption(key))});
  }
  for (const Case& c : cases) {
    // The trace names the case by its last argument: "--lots", a key name, or "figures" for the
    // bare table.
    SCOPED_TRACE(c.args.empty() ? "figures" : c.args.back());
    std::vector<std::string> more = c.args;
    // The format value is put last so that the text run below can swap it by replacing
    // `more.back()`.
    more.insert(more.end(), {"--table-only", "--format", "csv"});
    const ProgramRun run = test_support::run_program(sample_args(more), scratch.path());
    EXPECT_EQ(run.status, 0);
    expect_one_table(run.out, c.first_heading);
    // Standard output holds the table alone. The notes the run must still give are checked on
    // standard error below.
    for (const char* told : {"Not read", "cron", "Note"}) EXPECT_EQ(run.out.find(told), std::string::npos) << told;
    EXPECT_NE(run.err.find("Not read"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("cron"), std::string::npos) << run.err;

    // Text: the heading on one line, then a line per row.
    more.back() = "text";
    const ProgramRun text = test_support::run_program(sample_args(more), scratch.path());
    EXPECT_EQ(text.status, 0);
    Rows rows;
    ASSERT_TRUE(parse_csv(run.out, &rows));
    // The text table has one line per CSV row, header included. For example, a header plus 7 rows
    // gives 8 newlines.
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.out.begin(), text.out.end(), '\n')), rows.size());
    // `rfind(heading, 0) == 0` holds only when the output starts with the heading.
    EXPECT_EQ(text.out.rfind(c.first_heading, 0), 0u) << text.out;
    EXPECT_EQ(text.out.find("Lot History Summary Report"), std::string::npos);
  }
  // The figures as the report's CSV gives them.
  const ProgramRun figures = test_support::run_program(sample_args({"--table-only", "--format", "csv"}),
                                                       scratch.path());
  const ProgramRun report = test_support::run_program(sample_args({"--format", "csv"}), scratch.path());
  // This is where the full report's CSV begins its figures, at the "Lots Included:," row.
  const std::size_t first = report.out.find("Lots Included:,");
  ASSERT_NE(first, std::string::npos);
  // Drops the table's own "Figure,Value" header line, then looks for the rest inside the full
  // report.
  EXPECT_NE(report.out.find(figures.out.substr(std::string("Figure,Value\r\n").size())), std::string::npos)
      << figures.out;
  // The body must start exactly at the "Lots Included:," row, so the table is the report's figures
  // block and not just text that happens to match somewhere.
  EXPECT_EQ(report.out.find(figures.out.substr(std::string("Figure,Value\r\n").size())), first);
}

TEST(TableOnlyTest, TheBreakdownNoteGoesToStandardError) {
  test_support::TempDir scratch;
  const ProgramRun run =
      test_support::run_program(sample_args({"--by", "gender", "--table-only", "--format", "csv"}), scratch.path());
  EXPECT_EQ(run.status, 0);
  // Even with --table-only, the key's note still reaches standard error, prefixed "Note: ".
  EXPECT_NE(run.err.find("Note: " + std::string(group_key_note(GroupKey::gender))), std::string::npos) << run.err;
}
#endif

// Five lots whose Return/ Hd.-in is worked by hand: income less nothing,
// over 100 head. B ties A; D has no head, so its return is n/a.
class LotChoiceTest : public ::testing::Test {
 protected:
  LotChoiceTest() {
    test_support::DataDirectoryFiles files;
    const auto lot = [](const char* name, std::int64_t income_dollars) {
      LotRecord lot = test_support::closed_lot(name);
      // The income field stores dollars times 10000, so lot("A", 5000) stores 50000000. Over 100
      // head that shows as 50.00.
      lot.income = income_dollars * 10000;
      return lot;
    };
    files.lots = {lot("A", 5000), lot("B", 5000), lot("C", 2000), lot("D", 7000), lot("E", 9000)};
    // Index 3 is D. Clearing head_in and steer_count leaves it with no head, so its return per
    // head cannot be worked out.
    files.lots[3].head_in = 0;
    files.lots[3].steer_count = 0;
    test_support::write_data_directory(drive_.path() / "DEREZEZ", files);
  }

  // Every run maps drive C to the temporary directory, covers 2004 only and asks for the lot list.
  // The test's options come after these.
  ProgramRun run(std::vector<std::string> more) {
    std::vector<std::string> args{CLOSEOUT_REPORT_PROGRAM, "--drive", "C=" + drive_.path().string(),
                                  "--start", "2004", "--end", "2004", "--lots"};
    args.insert(args.end(), more.begin(), more.end());
    return test_support::run_program(args, drive_.path());
  }

  // Each row's lot and its last fields, from --table-only CSV.
  std::vector<std::string> rows_of(std::vector<std::string> more, std::size_t last_fields) {
    more.insert(more.end(), {"--table-only", "--format", "csv"});
    const ProgramRun result = run(more);
    EXPECT_EQ(result.status, 0) << result.err;
    Rows rows;
    EXPECT_TRUE(parse_csv(result.out, &rows));
    std::vector<std::string> texts;
    for (const std::vector<std::string>& row : rows) {
      // Field 2 is the "Lot" column; the CSV header checked below runs Directory, Record, Lot. The
      // header row is included too, so the first text is the heading line.
      std::string text = row[2];
      // Adds the last `last_fields` fields, so with 1 the row for A reads "A 50.00".
      for (std::size_t i = row.size() - last_fields; i < row.size(); ++i) text += " " + row[i];
      texts.push_back(text);
    }
    return texts;
  }

  test_support::TempDir drive_;
};

TEST_F(LotChoiceTest, SortedEitherWayNotAvailableLastTiesInAddingOrder) {
  using V = std::vector<std::string>;
  const std::string heading = "Lot Return/ Hd.-in:";
  // With no --sort, lots keep the order they were added, A to E.
  EXPECT_EQ(rows_of({"--columns", "return_per_head"}, 1),
            (V{heading, "A 50.00", "B 50.00", "C 20.00", "D n/a", "E 90.00"}));
  // Ascending order. Tied A and B keep their adding order, and D's n/a comes after every number.
  EXPECT_EQ(rows_of({"--columns", "return_per_head", "--sort", "return_per_head"}, 1),
            (V{heading, "C 20.00", "A 50.00", "B 50.00", "E 90.00", "D n/a"}));
  // A leading "-" sorts descending. The tie still keeps A before B, and n/a stays last instead of
  // moving to the front.
  EXPECT_EQ(rows_of({"--sort", "-return_per_head", "--columns", "return_per_head"}, 1),
            (V{heading, "E 90.00", "A 50.00", "B 50.00", "C 20.00", "D n/a"}));
  // --top 2 cuts the list after sorting, keeping E and A. Columns come in the order --columns
  // names them.
  EXPECT_EQ(rows_of({"--sort", "-return_per_head", "--top", "2", "--columns", "days_fed,return_per_head"}, 2),
            (V{"Lot Days Fed: Return/ Hd.-in:", "E 0.0 90.00", "A 0.0 50.00"}));
  // "0009" is read as 9, which is more than the 5 lots, so all are kept: the header plus 5 rows
  // makes 6. Spaces around a column id are trimmed.
  EXPECT_EQ(rows_of({"--top", "0009", "--columns", " return_per_head "}, 1).size(), 6u);
}

TEST_F(LotChoiceTest, EveryFormatTakesTheChoices) {
  const std::vector<std::string> choice{"--sort", "-return_per_head", "--top", "2", "--columns", "return_per_head"};
  std::vector<std::string> args = choice;
  ProgramRun result = run(args);
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("Lot list: 2 of 5 lots"), std::string::npos) << result.out;
  // The row count is taken only from the lot list section, so directory paths elsewhere in the
  // report are not counted.
  const std::string list = result.out.substr(result.out.find("Lot list:"));
  std::size_t rows = 0;
  // Each lot row starts a new line with its directory.
  for (std::size_t at = list.find("\nC:\\DEREZEZ"); at != std::string::npos; at = list.find("\nC:\\DEREZEZ", at + 1)) {
    ++rows;
  }
  EXPECT_EQ(rows, 2u) << list;

  args.insert(args.end(), {"--format", "csv"});
  result = run(args);
  // Shows the "2 of 5" count line, then the fixed columns, then the one chosen figure column at
  // the end.
  EXPECT_NE(result.out.find("Lots:,2 of 5\r\nDirectory,Record,Lot,Start Date,Origin,Facility,Facility Type,Gender,"
                            "In Weight,Age Started,Breed Type,Head In,Head Sold,Deads,Return/ Hd.-in:\r\n"),
            std::string::npos)
      << result.out;

  args.back() = "json";
  result = run(args);
  // The checks below look only inside the lots array.
  const std::string lots = result.out.substr(result.out.find("\"lots\": ["));
  // The descending sort puts E before A in JSON too.
  EXPECT_LT(lots.find("\"name\": \"E\""), lots.find("\"name\": \"A\""));
  // B is the third lot in the sorted order, so --top 2 leaves it out.
  EXPECT_EQ(lots.find("\"name\": \"B\""), std::string::npos);
  // Each kept lot has three objects: the lot, its totals and its one figure. Two lots make 6
  // braces.
  EXPECT_EQ(std::count(lots.begin(), lots.end(), '{'), 2 * 3) << "two lots, each with its totals and one figure";
  // E's figure gives both the number 90 and the shown text "90.00".
  EXPECT_NE(lots.find("\"id\": \"return_per_head\",\n          \"label\": \"Return/ Hd.-in:\",\n"
                      "          \"value\": 90,\n          \"text\": \"90.00\"\n        }\n      ]"),
            std::string::npos)
      << lots;
}

TEST_F(LotChoiceTest, ChoicesThatCannotBeKeptAreUsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string told;
  };
  const Case cases[] = {
      {{"--sort", "return"}, "--sort is a figure id"},
      {{"--columns", "adg,,days_fed"}, "--columns names figure ids, not \"\""},
      {{"--columns", "adg,ADG"}, "not \"ADG\"; the ids are purchase_per_head, purchase_per_cwt,"},
      {{"--columns", "adg,adg"}, "--columns names adg twice"},
      {{"--top", "0"}, "--top is a whole number of lots, 1 or more, not \"0\""},
      {{"--top", "-3"}, "not \"-3\""},
      {{"--top", "2.5"}, "not \"2.5\""},
      {{"--top", ""}, "not \"\""},
      {{"--table-only", "--format", "json"}, "--table-only is for --format text or csv"},
      {{"--table-only", "--by", "year"}, "--table-only prints one table: --by or --lots, not both"},
  };
  for (const Case& c : cases) {
    // Every case has at least two arguments, so `args[1]` exists.
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    const ProgramRun result = run(c.args);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(c.told), std::string::npos) << result.err;
    // A script that asked for JSON gets the usage error as a document.
    const bool json = std::find(c.args.begin(), c.args.end(), "json") != c.args.end();
    // Only the case asking for JSON prints a usage-error document. Its "outcome" key begins at
    // offset 4, as the first key after the opening brace. Every other case prints no such document
    // on standard output.
    EXPECT_EQ(result.out.find("\"outcome\": \"usage_error\""), json ? 4 : std::string::npos) << result.out;
  }
  // Without a lot list there is nothing to sort.
  std::vector<std::string> args{CLOSEOUT_REPORT_PROGRAM, "--drive", "C=" + drive_.path().string(),
                                "--start", "2004", "--end", "2004", "--top", "3"};
  const ProgramRun result = test_support::run_program(args, drive_.path());
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("--top orders and cuts the lot list: give --lots too"), std::string::npos);
}

TEST_F(LotChoiceTest, NoLotsPrintNoTableAndTellTheMessage) {
  // The fixture's lots fall in 2004, so 2010 to 2011 selects none.
  std::vector<std::string> args{CLOSEOUT_REPORT_PROGRAM, "--drive", "C=" + drive_.path().string(),
                                "--start", "2010", "--end", "2011", "--table-only"};
  for (const char* format : {"text", "csv"}) {
    std::vector<std::string> with_format = args;
    with_format.insert(with_format.end(), {"--format", format});
    const ProgramRun result = test_support::run_program(with_format, drive_.path());
    // Exit status 3 marks a run with no lots. It prints no table, not even a header, in either
    // format.
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "There were no lots that fit your criterea.\n");
  }
}

// A file gets the lot list as standard output does, written as it is made;
// a run that prints nothing leaves the file as it was.
TEST_F(LotChoiceTest, AnOutputFileGetsWhatStandardOutputGets) {
  const std::filesystem::path reports = drive_.path() / "reports";
  // A directory of its own, so the count at the end sees only what the runs wrote there.
  std::filesystem::create_directory(reports);
  const std::filesystem::path file = reports / "lots.json";
  const ProgramRun printed = run({"--format", "json", "--sort", "adg"});
  ASSERT_EQ(printed.status, 0);
  // Writing to --output leaves standard output empty, and the file gets exactly the bytes the
  // first run printed.
  ProgramRun result = run({"--format", "json", "--sort", "adg", "--output", file.string()});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(test_support::file_text(file), printed.out);

  std::vector<std::string> args{CLOSEOUT_REPORT_PROGRAM, "--drive", "C=" + drive_.path().string(), "--start", "2010",
                                "--end", "2011", "--table-only", "--format", "csv", "--output", file.string()};
  // A run with no lots exits 3. It leaves the file as the earlier run wrote it, and adds no other
  // file beside it.
  result = test_support::run_program(args, drive_.path());
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(test_support::file_text(file), printed.out);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(reports)) ++files;
  EXPECT_EQ(files, 1u) << "no temporary file left beside it";
}

}  // namespace
}  // namespace closeout
