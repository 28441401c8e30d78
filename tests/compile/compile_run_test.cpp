/*
 * Runs run_compile over a temporary drive C: and checks what each run reports: which directories
 * it visits and in what order, why any is not read, the totals, notes and messages. The fixture
 * writes data directories under the drive and builds one environment with the indexed read
 * strategy and the fixture's FaultyFileSystem. Tests then set criteria, sometimes set faults on
 * that file system, and call run() once or more. The last test also covers saving and loading the
 * further-directory list kept in the default directory.
 */
#include "compile/compile_run.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/data_directory_writer.h"
#include "support/drive_environment.h"
#include "compile/saved_directories.h"
#include "records/directory_list.h"
#include "records/utf8_path.h"
#include "support/faulty_file_system.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::closed_lot;
using test_support::DataDirectoryFiles;
using test_support::feed_issue;
using test_support::sale;

// A drive C: in a temporary folder, the default directory C:\DEREZEZ.
class CompileRunTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so drive_ and fs_ exist before env_ takes fs_'s
  // address. Faults a test later sets on fs_ therefore apply to every run(). The 2000 to 2010 year
  // range is wide enough for the lots that closed_lot writes by default.
  CompileRunTest() {
    env_ = test_support::drive_environment(drive_.path(), ReadStrategy::indexed, &fs_);
    criteria_.start_year = "2000";
    criteria_.end_year = "2010";
  }

  // A directory of the drive with `head` closed lots of 100 head each.
  void write_lots(const std::string& relative, int lots, DataDirectoryFiles files = {}) {
    // Lots are named LOT0, LOT1 and so on, and are added after any lots the caller already put in
    // `files`. The same names in different directories do not clash, because each directory is
    // read on its own.
    for (int i = 0; i < lots; ++i) files.lots.push_back(closed_lot("LOT" + std::to_string(i)));
    // The relative path goes through path_from_utf8 so that accented folder names are created
    // correctly. An empty `relative` writes straight into the drive root, which the blank-default
    // test relies on.
    test_support::write_data_directory(drive_.path() / path_from_utf8(relative), files);
  }

  // Each call reads the fixture's current criteria and environment afresh, so a test can change
  // criteria_ between runs.
  CompileResult run() { return run_compile(criteria_, env_); }

  // Collects the box number of each visit in visit order. The default directory shows as 16, one
  // past the last further box.
  static std::vector<int> boxes(const CompileResult& result) {
    std::vector<int> out;
    for (const DirectoryVisit& visit : result.directories) out.push_back(visit.box);
    return out;
  }

  test_support::TempDir drive_;
  test_support::FaultyFileSystem fs_;
  CompileEnvironment env_;
  Criteria criteria_;
};

// The expected order 16, 15, 0 shows the default directory is read first, then the boxes from 15
// down to 0. Box 7, which holds only spaces, is skipped. " C:\B " is trimmed and "c:\a" is
// upper-cased. The total of 600 head from 1+2+3 lots shows each closed lot has 100 head.
TEST_F(CompileRunTest, ReadsTheDefaultDirectoryThenTheBoxesFromTheLast) {
  write_lots("DEREZEZ", 1);
  write_lots("A", 2);
  write_lots("B", 3);
  criteria_.further_directories[0] = "c:\\a";
  criteria_.further_directories[7] = "   ";
  criteria_.further_directories[15] = " C:\\B ";
  CompileResult result = run();
  ASSERT_EQ(result.outcome, RunOutcome::report);
  EXPECT_EQ(boxes(result), (std::vector<int>{16, 15, 0}));
  EXPECT_EQ(result.directories[1].text, "C:\\B");
  EXPECT_EQ(result.directories[2].text, "C:\\A");
  EXPECT_EQ(result.directories[2].lots_included, 2);
  EXPECT_EQ(result.totals.lots_included, 6);
  EXPECT_EQ(result.totals.head_in, 600);

  // A second run gives 600 again, not 1200: totals are not carried over from the first run.
  CompileResult again = run();  // a second run starts from nothing
  EXPECT_EQ(again.totals.head_in, 600);
}

// Nothing that stands where data should be is taken for a missing, empty
// file or folder: a symbolic link to nothing and a folder name too long for
// the system could not be read, and the user is told why.
TEST_F(CompileRunTest, DanglingLinksAndUnreachableFoldersCouldNotBeRead) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links and the 255-byte name limit are the POSIX file system's";
#endif
  write_lots("DEREZEZ", 1);
  write_lots("LINKED", 2);
  // gone.ybx is never created, so the link points at nothing.
  std::filesystem::create_symlink(drive_.path() / "gone.ybx", drive_.path() / "LINKED" / kMarketFileName);
  write_lots("NOLOTS", 0);
  std::filesystem::create_symlink(drive_.path() / "gone.ybx", drive_.path() / "NOLOTS" / kLotFileName);
  // 300 letters is longer than the 255-byte name limit.
  criteria_.further_directories[0] = "C:\\" + std::string(300, 'Y');
  criteria_.further_directories[1] = "C:\\LINKED";
  criteria_.further_directories[2] = "C:\\NOLOTS";
  const CompileResult result = run();
  ASSERT_EQ(result.outcome, RunOutcome::report);
  // The boxes are visited from 2 down to 0, so indices 1, 2 and 3 are LINKED, NOLOTS and the
  // overlong name, matching the checks below.
  ASSERT_EQ(result.directories.size(), 4u);
  for (std::size_t i = 1; i < 4; ++i) {
    const DirectoryVisit& visit = result.directories[i];
    EXPECT_FALSE(visit.read) << visit.text;
    EXPECT_EQ(visit.reason, NotReadReason::could_not_be_read) << visit.text << ": " << visit.detail;
  }
  EXPECT_NE(result.directories[1].detail.find("symbolic link"), std::string::npos) << result.directories[1].detail;
  EXPECT_NE(result.directories[2].detail.find("symbolic link"), std::string::npos) << result.directories[2].detail;
  EXPECT_NE(result.directories[3].detail.find("too long"), std::string::npos) << result.directories[3].detail;
  // Only the default directory's single lot counts.
  EXPECT_EQ(result.totals.lots_included, 1);
}

// Each box names DEREZEZ or PEN in a different way: a repeated name, a ".." back to DEREZEZ, and a
// trailing backslash. Only the first spelling of each directory is read: index 3 is PEN. The other
// three are listed_twice, and the totals are 1+2=3 lots.
TEST_F(CompileRunTest, NoDirectoryIsReadTwice) {
  write_lots("DEREZEZ", 1);
  write_lots("DEREZEZ/PEN", 2);
  criteria_.further_directories[15] = "C:\\DEREZEZ";
  criteria_.further_directories[14] = "c:\\derezez\\pen\\..";
  criteria_.further_directories[13] = "C:\\DEREZEZ\\PEN";
  criteria_.further_directories[12] = "C:\\DEREZEZ\\PEN\\";
  CompileResult result = run();
  ASSERT_EQ(result.directories.size(), 5u);
  for (int i : {1, 2, 4}) {
    EXPECT_FALSE(result.directories[i].read) << i;
    EXPECT_EQ(result.directories[i].reason, NotReadReason::listed_twice) << i;
  }
  EXPECT_TRUE(result.directories[3].read);
  EXPECT_EQ(result.totals.lots_included, 3);
}

// MISSING is reported as not_found both times rather than listed_twice, and the run goes on to
// read A between the two.
TEST_F(CompileRunTest, ADirectoryNotFoundIsToldEachTimeAndTheOthersAreRead) {
  write_lots("DEREZEZ", 1);
  write_lots("A", 1);
  criteria_.further_directories[2] = "C:\\MISSING";
  criteria_.further_directories[1] = "C:\\A";
  criteria_.further_directories[0] = "C:\\MISSING";
  CompileResult result = run();
  ASSERT_EQ(result.directories.size(), 4u);
  EXPECT_EQ(result.directories[1].reason, NotReadReason::not_found);
  EXPECT_TRUE(result.directories[2].read);
  EXPECT_EQ(result.directories[3].reason, NotReadReason::not_found);
  EXPECT_EQ(result.totals.lots_included, 2);
}

// The run upper-cases directory texts, accented letters included, so the
// folder must be found without regard to their case as well.
TEST_F(CompileRunTest, AFolderWithAccentedLettersIsFoundAsTyped) {
  // The folders are stored in mixed and upper case, but typed in other cases. The run upper-cases
  // the typed text, so a folder is found only if the match ignores case.
  write_lots("DEREZEZ", 1);
  write_lots("Peña", 2);
  write_lots("ÉLEVAGE", 4);
  criteria_.further_directories[15] = "C:\\Peña";
  criteria_.further_directories[14] = "c:\\élevage";
  CompileResult result = run();
  ASSERT_EQ(result.directories.size(), 3u);
  EXPECT_TRUE(result.directories[1].read) << result.directories[1].detail;
  EXPECT_TRUE(result.directories[2].read) << result.directories[2].detail;
  EXPECT_EQ(result.totals.lots_included, 7);
}

// A relative name resolves against the last directory that was found. NOWHERE fails, so SUB is
// still looked up under PEN. "\DEREZEZ" starts from the drive root and lands on the default
// directory again, which makes it listed_twice. Total: 1+2+4=7 lots.
TEST_F(CompileRunTest, RelativeDirectoriesResolveAgainstTheDirectoryMadeCurrentLast) {
  write_lots("DEREZEZ", 1);
  write_lots("DEREZEZ/PEN", 2);
  write_lots("DEREZEZ/PEN/SUB", 4);
  criteria_.further_directories[15] = "PEN";         // below the default directory
  criteria_.further_directories[14] = "NOWHERE";     // not found: PEN stays current
  criteria_.further_directories[13] = "SUB";         // below PEN
  criteria_.further_directories[12] = "\\DEREZEZ";   // from the root of drive C
  CompileResult result = run();
  ASSERT_EQ(result.directories.size(), 5u);
  EXPECT_TRUE(result.directories[1].read);
  EXPECT_EQ(result.directories[2].reason, NotReadReason::not_found);
  EXPECT_TRUE(result.directories[3].read);
  EXPECT_EQ(result.directories[4].reason, NotReadReason::listed_twice);
  EXPECT_EQ(result.totals.lots_included, 7);
}

// FAILS is set to fail while its market file is read, after its ration with factor 100 has been
// seen. The expected factor of 2 and 20 feed pounds match LAST's issue of 10 under DEREZEZ's
// factor. FAILS's factor is rolled back along with its lots and sales. The 200 head come from the
// two remaining lots of 100 each.
TEST_F(CompileRunTest, AFailingDirectoryAddsNothingNotEvenItsFeedFactor) {
  DataDirectoryFiles first;
  first.rations = {RationRecord{"corn", 2}};
  write_lots("DEREZEZ", 1, first);
  DataDirectoryFiles failing;
  failing.rations = {RationRecord{"corn", 100}};
  failing.market = {sale("LOT0", 100, 1000)};
  write_lots("FAILS", 1, failing);
  DataDirectoryFiles last;
  last.feeds = {feed_issue("corn", "LOT0", "-10", "-5")};
  write_lots("LAST", 1, last);
  // The fault matches by file name, so it would hit any market file. Only FAILS is given one.
  fs_.fail_read(kMarketFileName);  // only FAILS has a market file to read
  criteria_.reference_feed = "corn";
  criteria_.further_directories[1] = "C:\\FAILS";
  criteria_.further_directories[0] = "C:\\LAST";
  CompileResult result = run();
  ASSERT_EQ(result.outcome, RunOutcome::report);
  ASSERT_EQ(result.directories.size(), 3u);
  EXPECT_FALSE(result.directories[1].read);
  EXPECT_EQ(result.directories[1].reason, NotReadReason::could_not_be_read);
  EXPECT_FALSE(result.directories[1].detail.empty());
  EXPECT_EQ(result.totals.head_in, 200);
  EXPECT_EQ(result.totals.lots_included, 2);
  EXPECT_EQ(result.totals.market_head, 0);
  EXPECT_EQ(result.totals.reference_feed_factor, 2);
  EXPECT_DOUBLE_EQ(result.totals.reference_feed_pounds, 20);
}

// Each gain alone fits in a float, but the two together, 6e38, are beyond the float range. The
// whole directory is therefore dropped: gain stays 0 and only the default's 100 head count.
TEST_F(CompileRunTest, FiguresOutOfRangeAbandonTheDirectory) {
  write_lots("DEREZEZ", 1);
  DataDirectoryFiles huge;
  huge.lots = {closed_lot("X"), closed_lot("Y")};
  huge.lots[0].gain = 3e38f;
  huge.lots[1].gain = 3e38f;
  test_support::write_data_directory(drive_.path() / "HUGE", huge);
  criteria_.further_directories[0] = "C:\\HUGE";
  CompileResult result = run();
  EXPECT_EQ(result.directories[1].reason, NotReadReason::figures_out_of_range);
  EXPECT_EQ(result.totals.gain, 0);
  EXPECT_EQ(result.totals.head_in, 100);
}

// OLD's only lot is from 1990, outside the years. Every other file is set to fail on open. The
// directory still reads cleanly with no_lots, which shows none of those files was opened.
TEST_F(CompileRunTest, FilesAreOpenedOnlyWhenTheirStepIsReached) {
  // Every lot of QUIET lies outside the years: nothing past its lot file is opened.
  DataDirectoryFiles quiet;
  quiet.lots = {closed_lot("OLD", "01/01/1990")};
  test_support::write_data_directory(drive_.path() / "DEREZEZ", quiet);
  for (const char* name : {kFacilityFileName, kVetFileName, kMedicineFileName, kMarketFileName, kRationFileName,
                           kFeedFileName}) {
    fs_.fail_open(name);
  }
  criteria_.reference_feed = "corn";
  CompileResult result = run();
  EXPECT_EQ(result.outcome, RunOutcome::no_lots);
  EXPECT_EQ(result.message, "There were no lots that fit your criterea.");
  ASSERT_EQ(result.directories.size(), 1u);
  EXPECT_TRUE(result.directories[0].read);

  // Rewrites DEREZEZ with a lot inside the years. The run now goes on to a file whose open fails,
  // and the directory becomes could_not_be_read.
  write_lots("DEREZEZ", 1);
  result = run();
  EXPECT_EQ(result.directories[0].reason, NotReadReason::could_not_be_read);
}

// A file cut short is read up to its last whole record, as it always was,
// and noted: for each file the run read, of the directories it read whole.
TEST_F(CompileRunTest, DataFilesEndingInAPartialRecordAreNoted) {
  DataDirectoryFiles home;
  home.market = {sale("LOT0", 99, 1200)};
  write_lots("DEREZEZ", 2, home);
  // resize_file pads the file with zero bytes, so the file ends in a record that is not complete.
  const auto add_bytes = [&](const std::string& file, std::uintmax_t bytes) {
    const std::filesystem::path path = drive_.path() / path_from_utf8(file);
    std::filesystem::resize_file(path, std::filesystem::file_size(path) + bytes);
  };
  // 10 extra bytes after the two whole lot records.
  add_bytes("DEREZEZ/lotfile.ybx", 10);
  // One byte short of a full market record, after the one whole sale.
  add_bytes("DEREZEZ/market.ybx", kMarketRecordLength - 1);
  DataDirectoryFiles old;  // its lots lie outside the years: its vet file is never read
  old.lots = {closed_lot("OLD", "01/01/1990")};
  old.vet = {TreatmentRecord{}};
  test_support::write_data_directory(drive_.path() / "OLD", old);
  // OLD's vet file is never reached because its lot is out of the years, so its partial record is
  // not noted.
  add_bytes("OLD/veteri.nfv", 1);
  DataDirectoryFiles huge;  // not read: nothing of it is noted
  huge.lots = {closed_lot("X")};
  huge.lots[0].gain = 3e38f;
  huge.lots.push_back(huge.lots[0]);
  test_support::write_data_directory(drive_.path() / "HUGE", huge);
  // HUGE is abandoned for its figures, so its partial lot file is not noted either.
  add_bytes("HUGE/lotfile.ybx", 1);
  criteria_.further_directories[1] = "c:\\old";
  criteria_.further_directories[0] = "C:\\HUGE";

  const CompileResult result = run();
  EXPECT_EQ(result.totals.head_in, 200);
  EXPECT_EQ(result.totals.market_head, 99);
  // The file names appear upper-cased, and the wording switches between "records were" and "record
  // was" by count.
  const std::vector<std::string> noted = {
      "C:\\DEREZEZ\\LOTFILE.YBX ends in a partial record; the 2 whole records before it were read",
      "C:\\DEREZEZ\\MARKET.YBX ends in a partial record; the 1 whole record before it was read"};
  EXPECT_EQ(result.partial_records, noted);
  // The notices repeat each partial-record note with the prefix "Note: ".
  EXPECT_EQ(result.notices, (std::vector<std::string>{"Note: " + noted[0], "Note: " + noted[1]}));
  // Boxes run 1 then 0, so index 2 is HUGE.
  EXPECT_EQ(result.directories[2].reason, NotReadReason::figures_out_of_range);
}

// A path through a file, such as NOTES.TXT\PEN, is also reported as not_a_folder, not as not
// found.
TEST_F(CompileRunTest, AFileWhereAFolderShouldBeIsNotAFolder) {
  write_lots("DEREZEZ", 1);
  record_writer::write_bytes(drive_.path() / "NOTES.TXT", std::vector<std::uint8_t>{'x'});
  criteria_.further_directories[1] = "C:\\NOTES.TXT";
  criteria_.further_directories[0] = "C:\\NOTES.TXT\\PEN";
  const CompileResult result = run();
  ASSERT_EQ(result.directories.size(), 3u);
  EXPECT_EQ(result.directories[1].reason, NotReadReason::not_a_folder);
  EXPECT_EQ(result.directories[2].reason, NotReadReason::not_a_folder);
  EXPECT_EQ(not_read_text(result.directories[1]), "Not read: C:\\NOTES.TXT (is a file, not a folder)");
}

// write_lots makes steers only, so the Heifers filter leaves no lot. The vet file set to fail on
// open is never opened, and the directory still counts as read.
TEST_F(CompileRunTest, AFilterThatLeavesNoLotEndsTheDirectory) {
  write_lots("DEREZEZ", 2);  // steers only
  fs_.fail_open(kVetFileName);
  criteria_.gender = "Heifers";
  CompileResult result = run();
  EXPECT_EQ(result.outcome, RunOutcome::no_lots);
  EXPECT_TRUE(result.directories[0].read);
  EXPECT_EQ(result.directories[0].lots_included, 0);
}

// The year is taken from the last four characters of each box. Text with no number there, such as
// "abcd", counts as missing. A year below 1900 gives a warning but is still used. 1850 to 1870
// keeps L1860. When the end is before the start, only the start year is read.
TEST_F(CompileRunTest, YearBoxes) {
  DataDirectoryFiles files;
  files.lots = {closed_lot("L2001", "01/01/2001"), closed_lot("L2004", "01/01/2004"), closed_lot("L1860", "01/01/1860")};
  write_lots("DEREZEZ", 0, files);
  struct Case {
    const char* start;
    const char* end;
    RunOutcome outcome;
    std::vector<std::string> warnings;
    std::int64_t lots;
  };
  const char* start_message = "Indicate a year to start the summary.";
  const char* end_message = "Indicate a year to end the summary.";
  const Case cases[] = {
      {"", "2005", RunOutcome::start_year_missing, {}, 0},
      {"abcd", "", RunOutcome::start_year_missing, {}, 0},
      {"1850", "", RunOutcome::end_year_missing, {start_message}, 0},
      {"2000", "20x5", RunOutcome::end_year_missing, {}, 0},
      {"1850", "1870", RunOutcome::report, {start_message, end_message}, 1},
      {"2004", "2001", RunOutcome::report, {"Only 2004 is read: the end year is before the start year"}, 1},
      {"year 2001", "  2004", RunOutcome::report, {}, 2},       // the last four characters
      // "001 " reads as the number 1: a warning, and the texts compare "001 " <= "1860" <= "2004".
      {" 2001 ", "2004", RunOutcome::report, {start_message}, 3},
      // Below 1900 warns; 1900 itself does not.
      {"1899", "1899", RunOutcome::report, {start_message, end_message}, 0},
      {"1900", "1900", RunOutcome::report, {}, 0},
      {"1901", "1901", RunOutcome::report, {}, 0},
  };
  for (const Case& c : cases) {
    criteria_.start_year = c.start;
    criteria_.end_year = c.end;
    CompileResult result = run();
    EXPECT_EQ(result.year_warnings, c.warnings) << c.start << " - " << c.end;
    // These cases have no lot in range, so only their warnings are checked. Their outcome and
    // totals are not compared.
    if (c.outcome == RunOutcome::report && c.lots == 0) continue;
    if (c.outcome != RunOutcome::report) {
      EXPECT_EQ(result.outcome, c.outcome) << c.start << " - " << c.end;
      EXPECT_EQ(result.message, c.outcome == RunOutcome::start_year_missing ? start_message : end_message);
      // A missing year stops the run before any directory is visited.
      EXPECT_TRUE(result.directories.empty());
    } else {
      EXPECT_EQ(result.totals.lots_included, c.lots) << c.start << " - " << c.end;
    }
  }
}

// The default directory is found first. When it is missing, the run ends with no visits, and box
// 0's A is not read.
TEST_F(CompileRunTest, AnUnusableDefaultDirectoryEndsTheRun) {
  write_lots("A", 1);
  criteria_.default_directory = "C:\\NOWHERE";
  criteria_.further_directories[0] = "C:\\A";
  CompileResult result = run();
  EXPECT_EQ(result.outcome, RunOutcome::default_directory_unusable);
  EXPECT_NE(result.message.find("The default data directory C:\\NOWHERE could not be found"), std::string::npos);
  EXPECT_TRUE(result.directories.empty());
  EXPECT_EQ(result.totals.lots_included, 0);
}

// A blank default means the drive root. "DEREZEZ" then resolves from the root. The test expects a
// single visit, box 15, with 2 lots, so the root's own lot is not counted.
TEST_F(CompileRunTest, ABlankDefaultDirectoryIsTheDriveRoot) {
  write_lots("", 1);
  write_lots("DEREZEZ", 2);
  criteria_.default_directory = "  ";
  criteria_.further_directories[15] = "DEREZEZ";
  CompileResult result = run();
  ASSERT_EQ(result.outcome, RunOutcome::report);
  EXPECT_EQ(boxes(result), std::vector<int>{15});
  EXPECT_EQ(result.totals.lots_included, 2);
}

// The lot is counted as included, yet the outcome is no_lots because it brings in no head.
TEST_F(CompileRunTest, NoHeadInIsNoLots) {
  DataDirectoryFiles files;
  files.lots = {closed_lot("EMPTY")};
  files.lots[0].head_in = 0;
  test_support::write_data_directory(drive_.path() / "DEREZEZ", files);
  CompileResult result = run();
  EXPECT_EQ(result.outcome, RunOutcome::no_lots);
  EXPECT_EQ(result.totals.lots_included, 1);
}

// A choice box counts as the choice it names in any case and with spaces
// around it, and is shown as that choice; any other text stops the run
// before anything is read, naming the box and its choices.
TEST_F(CompileRunTest, ChoiceBoxesTakeOnlyTheirChoices) {
  DataDirectoryFiles files;
  files.facilities = {FacilityRecord{"PEN", 0.99f}};
  files.lots = {closed_lot("A")};
  files.lots[0].facility_name = "PEN";
  write_lots("DEREZEZ", 0, files);
  struct Case {
    std::string Criteria::*box;
    const char* text;
    const char* applied;  // null: the run stops
    RunOutcome outcome;
  };
  const Case cases[] = {
      {&Criteria::facility, " open lot ", "Open Lot", RunOutcome::no_lots},  // PEN is a windbreak
      {&Criteria::facility, "WINDBREAK", "Windbreak", RunOutcome::report},
      {&Criteria::gender, "steers", "Steers", RunOutcome::report},
      {&Criteria::month_started, "march", "March", RunOutcome::report},
      {&Criteria::age_started, "yearling", "Yearling", RunOutcome::report},
      {&Criteria::age_started, "CALVES ", "Calves", RunOutcome::no_lots},
      {&Criteria::breed_type, "beef X dairy", "Beef x Dairy", RunOutcome::no_lots},
      {&Criteria::in_weight, " 400", "400", RunOutcome::report},
      {&Criteria::facility, "open lots", nullptr, RunOutcome::criterion_not_a_choice},
      {&Criteria::gender, "steer", nullptr, RunOutcome::criterion_not_a_choice},
      {&Criteria::in_weight, "650", nullptr, RunOutcome::criterion_not_a_choice},
      {&Criteria::month_started, "Mar", nullptr, RunOutcome::criterion_not_a_choice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Criteria criteria = criteria_;
    criteria.*c.box = c.text;
    // A fresh file system per case, so an empty opens() proves a rejected choice opened no file at
    // all.
    test_support::FaultyFileSystem fs;
    CompileEnvironment env = env_;
    env.fs = &fs;
    const CompileResult result = run_compile(criteria, env);
    EXPECT_EQ(result.outcome, c.outcome) << result.message;
    if (c.applied) {
      EXPECT_EQ(result.criteria.*c.box, c.applied);
    } else {
      EXPECT_EQ(result.directories.size(), 0u);
      EXPECT_TRUE(fs.opens().empty());
    }
  }

  // With two bad boxes, both messages are given, joined by a newline, In-Weight before Breed Type.
  criteria_.in_weight = "650";
  criteria_.breed_type = "Angus";
  const CompileResult result = run();
  EXPECT_EQ(result.message,
            "In-Weight: \"650\" is not one of the choices 400, 500, 600, 700, 800, 900 or 1000. Choose one or "
            "leave the box blank.\n"
            "Breed Type: \"Angus\" is not one of the choices Beef, Beef x Dairy, Dairy or Brahma x. Choose one or "
            "leave the box blank.");
}

// The writer leaves only the lot file in a directory with no other records. Any file the run
// created or rewrote under that name set would show up in the listing.
TEST_F(CompileRunTest, TheRunNeverWritesADataDirectory) {
  write_lots("DEREZEZ", 1);
  CompileResult result = run();
  ASSERT_EQ(result.outcome, RunOutcome::report);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(drive_.path() / "DEREZEZ")) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{kLotFileName});
}

// Saving writes the list file into the default directory. Each entry is trimmed, upper-cased and
// padded to 25 characters. The accented letter is stored as the single byte \xC9 and comes back as
// UTF-8 \xC3\x89 when loaded. Unused boxes are stored as 25 spaces.
TEST_F(CompileRunTest, FurtherDirectoriesAreSavedIntoAndLoadedFromTheDefaultDirectory) {
  write_lots("DEREZEZ", 1);
  criteria_.further_directories[3] = " c:\\data\\p\xC3\xA9ns2 ";  // typed as UTF-8 "pens2" with an accent
  ASSERT_TRUE(save_further_directories(criteria_, env_).ok());
  DirectoryBoxes boxes;
  ASSERT_TRUE(load_directory_list(fs_, drive_.path() / "DEREZEZ" / kDirectoryListFileName, &boxes).ok());
  EXPECT_EQ(boxes[3], "C:\\DATA\\P\xC9NS2            ");
  EXPECT_EQ(boxes[0], std::string(25, ' '));
  DirectoryBoxes loaded;
  // The default directory passed in is trimmed and matched regardless of case, like the boxes
  // themselves.
  ASSERT_TRUE(load_further_directories(" c:\\derezez", env_, &loaded).ok());
  EXPECT_EQ(loaded[3], "C:\\DATA\\P\xC3\x89NS2            ");

  // When the default directory cannot be found, both saving and loading fail, and the save message
  // names that directory.
  criteria_.default_directory = "C:\\NOWHERE";
  Status status = save_further_directories(criteria_, env_);
  EXPECT_FALSE(status.ok());
  EXPECT_FALSE(load_further_directories(criteria_.default_directory, env_, &loaded).ok());
  EXPECT_NE(status.message().find("C:\\NOWHERE"), std::string::npos);
}

}  // namespace
}  // namespace closeout
