// Faults injected through the record-file layer at every step of a run: the
// Nth open, the Nth read, a directory that vanishes part way, a file or a
// directory listing that permissions deny. Whatever fails, the run ends;
// the failing directory adds nothing (its partial sums are rolled back), is
// listed as not read with its reason, and every other directory's figures
// are exactly what they are without the fault. Both ways of reading a
// directory (indexed, record by record) are put through every case.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "compile/compile_run.h"
#include "support/both_read_strategies.h"
#include "support/data_directory_writer.h"
#include "support/drive_environment.h"
#include "records/lot_record.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::FaultyFileSystem;

// Every run total with full precision, so that two runs compare exactly and
// a difference shows which total it is in.
std::string describe(const RunTotals& t) {
  std::ostringstream out;
  out.precision(17);
  out << "factor " << t.reference_feed_factor << " head_in " << t.head_in << " head_sold " << t.head_sold
      << " deads " << t.deads << " realizers " << t.realizers << " purchase_cost " << t.purchase_cost
      << " purchase_weight " << t.purchase_weight << " gain " << t.gain << " head_days " << t.head_days
      << " income " << t.income << " feed_cost " << t.feed_cost << " lot_cost_total " << t.lot_cost_total
      << " dry_matter " << t.feed_dry_matter << " feed_pounds " << t.reference_feed_pounds << " feed_dollars "
      << t.reference_feed_cost << " vet_med " << t.vet_med_cost << " market_weight " << t.market_weight_sum
      << " market_head " << t.market_head << " quality " << t.quality_graded_head << " choice " << t.choice_head
      << " yield " << t.yield_graded_head << " yg45 " << t.yg45_head << " dress_weighted " << t.dress_weighted
      << " dress_head " << t.dress_head << " lots " << t.lots_included;
  return out.str();
}

// Three directories with something in every file. PEN3 was copied from
// Windows: its file names are upper case, so finding them needs a listing.
class CompileFaultInjectionTest : public ::testing::TestWithParam<ReadStrategy> {
 protected:
  CompileFaultInjectionTest() {
    write_directory("DEREZEZ", "D", 2, 0.5f);
    write_directory("PEN2", "P", 3, 2.0f);
    write_directory("PEN3", "Q", 2, 4.0f);
    for (const auto& entry : std::filesystem::directory_iterator(directory("PEN3"))) {
      std::string upper = entry.path().filename().string();
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      std::filesystem::rename(entry.path(), directory("PEN3") / upper);
    }
    criteria_.start_year = "2000";
    criteria_.end_year = "2010";
    criteria_.reference_feed = "corn";
    criteria_.further_directories[15] = "C:\\PEN2";
    criteria_.further_directories[14] = "C:\\PEN3";
  }

  std::filesystem::path directory(const std::string& name) const { return drive_.path() / name; }

  void write_directory(const std::string& name, const std::string& prefix, int lots, float pound_factor) {
    test_support::DataDirectoryFiles files;
    files.facilities = {FacilityRecord{"PEN A", 0.97f}};
    files.rations = {RationRecord{"hay", 9}, RationRecord{"corn", pound_factor}};
    for (int i = 0; i < lots; ++i) {
      const std::string lot = prefix + std::to_string(i);
      LotRecord record = test_support::closed_lot(lot);
      record.gain = 30000.5f + static_cast<float>(i);
      record.purchase_weight = 60000.25f;
      record.purchase_cost = 500000000 + i;
      record.head_days = 15000;
      record.feed_dry_matter = 216000.125f;
      record.facility_name = "PEN A";
      files.lots.push_back(record);
      files.feeds.push_back(test_support::feed_issue("corn", lot, "-1000.5", "-120.25"));
      files.vet.push_back(test_support::treatment(lot, 250.125));
      files.medicine.push_back(test_support::treatment(lot, 99.99));
      MarketRecord sold = test_support::sale(lot, 98.5f, 1250.75f);
      sold.quality_grade_count = {10, 20, 30, 8};
      sold.yield_grade_count = {1, 2, 3, 4, 5, 6, 7};
      sold.dressing_fraction = 0.63f;
      sold.carcass_head_count = {90, 8, 0.5f};
      files.market.push_back(sold);
    }
    if (name == "DEREZEZ") files.operator_record = OperatorRecord{"ZEB FEEDERS", "RR 2", "3085551234", "", ""};
    test_support::write_data_directory(directory(name), files);
  }

  CompileResult run(const FaultyFileSystem& fs) const { return run(fs, criteria_); }
  CompileResult run(const FaultyFileSystem& fs, const Criteria& criteria) const {
    return run_compile(criteria, test_support::drive_environment(drive_.path(), GetParam(), &fs));
  }

  CompileResult clean_run() const { return run(FaultyFileSystem()); }

  // The run when `name` adds nothing: its lot file cannot even be opened.
  CompileResult run_without(const std::string& name) const {
    FaultyFileSystem fs;
    for (const char* lot_file : {"lotfile.ybx", "LOTFILE.YBX"}) fs.fail_open((directory(name) / lot_file).string());
    return run(fs);
  }

  // `result` is the clean run with `failed` rolled back: failed is listed as
  // not read for `reason`; every other directory and every total are as in
  // `without_failed`, the run in which the failed directory added nothing.
  void expect_rolled_back(const CompileResult& result, const std::string& failed, const CompileResult& without_failed,
                          NotReadReason reason, const std::string& detail) const {
    ASSERT_EQ(result.outcome, RunOutcome::report);
    ASSERT_EQ(result.directories.size(), without_failed.directories.size());
    for (std::size_t i = 0; i < result.directories.size(); ++i) {
      const DirectoryVisit& visit = result.directories[i];
      if (visit.text == "C:\\" + failed) {
        EXPECT_FALSE(visit.read);
        EXPECT_EQ(visit.reason, reason);
        EXPECT_EQ(visit.lots_included, 0);
        EXPECT_NE(visit.detail.find(detail), std::string::npos) << visit.detail;
      } else {
        EXPECT_EQ(visit.read, without_failed.directories[i].read) << visit.text;
        EXPECT_EQ(visit.lots_included, without_failed.directories[i].lots_included) << visit.text;
      }
    }
    EXPECT_EQ(describe(result.totals), describe(without_failed.totals));
  }

  test_support::TempDir drive_;
  Criteria criteria_;
};

TEST_P(CompileFaultInjectionTest, TheFixtureReadsEveryDirectoryAndAFailedOneCountsAsLeftOut) {
  const CompileResult clean = clean_run();
  ASSERT_EQ(clean.outcome, RunOutcome::report);
  ASSERT_EQ(clean.directories.size(), 3u);
  for (const DirectoryVisit& visit : clean.directories) EXPECT_TRUE(visit.read) << visit.text << visit.detail;
  EXPECT_EQ(clean.totals.lots_included, 7);
  EXPECT_GT(clean.totals.vet_med_cost, 0);
  EXPECT_GT(clean.totals.market_head, 0);
  EXPECT_GT(clean.totals.reference_feed_pounds, 0);

  // A directory whose lot file cannot be opened counts as if it were not listed.
  Criteria without_pen2 = criteria_;
  without_pen2.further_directories[15].clear();
  EXPECT_EQ(describe(run_without("PEN2").totals), describe(run(FaultyFileSystem(), without_pen2).totals));
}

TEST_P(CompileFaultInjectionTest, TheNthOpenFailing) {
  FaultyFileSystem logging;
  const CompileResult clean = run(logging);
  const std::vector<std::filesystem::path> opens = logging.opens();
  ASSERT_GE(opens.size(), 20u);
  std::map<std::string, CompileResult> without;
  for (const char* name : {"DEREZEZ", "PEN2", "PEN3"}) without[name] = run_without(name);

  for (std::size_t n = 1; n <= opens.size(); ++n) {
    SCOPED_TRACE("open " + std::to_string(n) + ": " + opens[n - 1].string());
    FaultyFileSystem fs;
    fs.fail_nth_open(static_cast<int>(n));
    const CompileResult result = run(fs);
    if (opens[n - 1].filename() == kOperatorFileName) {
      // The heading only: the report comes with every figure and a notice.
      ASSERT_EQ(result.outcome, RunOutcome::report);
      EXPECT_EQ(describe(result.totals), describe(clean.totals));
      EXPECT_EQ(result.notices.size(), 1u);
      continue;
    }
    const std::string failed = opens[n - 1].parent_path().filename().string();
    expect_rolled_back(result, failed, without.at(failed), NotReadReason::could_not_be_read, "injected fault");
  }
}

TEST_P(CompileFaultInjectionTest, TheNthReadFailing) {
  FaultyFileSystem logging;
  const CompileResult clean = run(logging);
  const std::vector<std::filesystem::path> reads = logging.reads();
  ASSERT_GE(reads.size(), 10u);
  std::map<std::string, CompileResult> without;
  for (const char* name : {"DEREZEZ", "PEN2", "PEN3"}) without[name] = run_without(name);

  for (std::size_t n = 1; n <= reads.size(); ++n) {
    SCOPED_TRACE("read " + std::to_string(n) + ": " + reads[n - 1].string());
    FaultyFileSystem fs;
    fs.fail_nth_read(static_cast<int>(n));
    const CompileResult result = run(fs);
    if (reads[n - 1].filename() == kOperatorFileName) {
      EXPECT_EQ(describe(result.totals), describe(clean.totals));
      EXPECT_EQ(result.notices.size(), 1u);
      continue;
    }
    const std::string failed = reads[n - 1].parent_path().filename().string();
    expect_rolled_back(result, failed, without.at(failed), NotReadReason::could_not_be_read, "injected fault");
  }
}

// A disk pulled out or a share dropped at any moment of the directory's
// visit: before it is found it is "not found"; once the run is inside it,
// it is "could not be read"; after its last file it was read whole. Never is
// a directory counted as read with part of its data.
TEST_P(CompileFaultInjectionTest, ADirectoryVanishingAtAnyPoint) {
  const CompileResult clean = clean_run();
  for (const char* name : {"PEN2", "PEN3"}) {
    const CompileResult without = run_without(name);
    FaultyFileSystem logging;
    (void)run(logging);
    const int calls = logging.calls_touching(directory(name));
    ASSERT_GT(calls, 5);
    for (int k = 0; k <= calls; ++k) {
      SCOPED_TRACE(std::string(name) + " vanishing after " + std::to_string(k) + " calls");
      FaultyFileSystem fs;
      fs.vanish_after(directory(name), k);
      const CompileResult result = run(fs);
      const DirectoryVisit* visit = nullptr;
      for (const DirectoryVisit& v : result.directories) {
        if (v.text == "C:\\" + std::string(name)) visit = &v;
      }
      ASSERT_NE(visit, nullptr);
      if (visit->read) {
        EXPECT_EQ(k, calls) << "read although it vanished on the way";
        EXPECT_EQ(describe(result.totals), describe(clean.totals));
      } else if (visit->reason == NotReadReason::not_found) {
        expect_rolled_back(result, name, without, NotReadReason::not_found, name);
      } else {
        expect_rolled_back(result, name, without, NotReadReason::could_not_be_read, name);
      }
    }
  }
}

TEST_P(CompileFaultInjectionTest, AFileThatPermissionsDenyIsNotRead) {
  const CompileResult without = run_without("PEN2");
  for (const char* file : {kLotFileName, kFacilityFileName, kRationFileName, kFeedFileName, kVetFileName,
                           kMedicineFileName, kMarketFileName}) {
    SCOPED_TRACE(file);
    FaultyFileSystem fs;
    fs.deny((directory("PEN2") / file).string());
    expect_rolled_back(run(fs), "PEN2", without, NotReadReason::could_not_be_read, "Permission denied");
  }
}

// Without a listing, LOTFILE.YBX cannot be told from a missing lotfile.ybx:
// reading the directory as if it held no files would quietly drop its lots.
TEST_P(CompileFaultInjectionTest, ADirectoryWhoseListingIsDeniedIsNotReadAsEmpty) {
  FaultyFileSystem fs;
  fs.fail_list(directory("PEN3"));
#ifdef _WIN32
  // Windows opens LOTFILE.YBX as lotfile.ybx by itself, no listing needed:
  // the directory is read whole, never as empty.
  EXPECT_EQ(describe(run(fs).totals), describe(clean_run().totals));
#else
  expect_rolled_back(run(fs), "PEN3", run_without("PEN3"), NotReadReason::could_not_be_read, "PEN3");
#endif
}

INSTANTIATE_FOR_BOTH_READ_STRATEGIES(CompileFaultInjectionTest);

}  // namespace
}  // namespace closeout
