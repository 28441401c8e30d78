/*
 * Tests accumulate_directory by writing lot, market, vet, medicine, ration and feed records to a
 * temporary directory and checking the RunTotals and the reference-feed flag that it fills. Each
 * test builds records, and the fixture writes them, marks every lot included and runs one
 * accumulation. The tests cover plain sums, float rounding after each addition, and which market,
 * treatment and feed records match a lot. They also cover the reference-feed factor carrying over
 * between directories and arithmetic or read faults reported as status codes.
 */
#include "compile/lot_accumulation.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/data_directory_writer.h"
#include "compile/parsed_criteria.h"
#include "reading/record_by_record_reader.h"
#include "records/lot_record.h"
#include "support/faulty_file_system.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"
#include "support/worked_example.h"

namespace closeout {
namespace {

using record_writer::dollars;
using test_support::closed_lot;
using test_support::DataDirectoryFiles;
using test_support::feed_issue;
using test_support::sale;
using test_support::treatment;

// totals_ and feed_found_ live in the fixture, so a second accumulate call in one test adds onto
// the first; tests that need a fresh start reset totals_ themselves.
class LotAccumulationTest : public ::testing::Test {
 protected:
  // Writes the directory, includes every lot and accumulates it.
  Status accumulate(const DataDirectoryFiles& files, const std::string& reference_feed = "",
                    const std::filesystem::path& where = {}) {
    // An explicit `where` lets one test write several separate directories under the temp dir.
    std::filesystem::path directory = where.empty() ? dir_.path() : where;
    test_support::write_data_directory(directory, files);
    RecordFile lot_file;
    Status status = RecordFile::open(fs_, directory / kLotFileName, kLotRecordLength, &lot_file);
    if (!status.ok()) return status;
    LotList lots;
    // The lot list begins with an empty slot, and each lot name follows it in file order.
    lots.slots.push_back("");
    for (const LotRecord& lot : files.lots) {
      // Names are space-padded to 12 characters, the width the lot list compares against.
      lots.slots.push_back(lot.lot_name + std::string(12 - lot.lot_name.size(), ' '));
      ++lots.included;
    }
    Criteria criteria;
    criteria.reference_feed = reference_feed;
    // The reference feed goes through parse_criteria as in a real run, so blank, padded or
    // mixed-case names reach accumulation in the parsed form.
    AccumulationInput input{&fs_, directory, &lot_file, &lots, parse_criteria(criteria).reference_feed};
    return accumulate_directory(RecordByRecordReader(), input, &totals_, &feed_found_);
  }

  test_support::TempDir dir_;
  test_support::FaultyFileSystem fs_;
  RunTotals totals_;
  bool feed_found_ = false;
};

// Expected sums: head sold 90 + 7.5 = 97.5, realizers 1 + 0.5 = 1.5, lot cost 30000 + 1000 + 500 =
// 31500; head in 150 includes OTHER's 50.
TEST_F(LotAccumulationTest, OneLotsTotalsAreItsOwnFields) {
  LotRecord lot = test_support::worked_example_lot("PEN1");
  lot.sold_count_1 = 90;
  lot.sold_count_2 = 7.5f;
  lot.deads = 2;
  lot.realizer_count_1 = 1;
  lot.realizer_count_2 = 0.5f;
  lot.income = dollars(120000.25);
  lot.feed_cost = dollars(30000);
  lot.other_cost_1 = dollars(1000);
  lot.other_cost_2 = dollars(500);
  DataDirectoryFiles files;
  files.lots = {lot, closed_lot("OTHER")};
  files.lots[1].head_in = 50;
  ASSERT_TRUE(accumulate(files).ok());
  EXPECT_EQ(totals_.head_in, 150);
  EXPECT_EQ(totals_.head_sold, 97.5f);
  EXPECT_EQ(totals_.deads, 2);
  EXPECT_EQ(totals_.realizers, 1.5f);
  EXPECT_EQ(totals_.purchase_cost, dollars(50000));
  EXPECT_EQ(totals_.purchase_weight, 60000);
  EXPECT_EQ(totals_.gain, 36000);
  EXPECT_EQ(totals_.head_days, 15000);
  EXPECT_EQ(totals_.income, dollars(120000.25));
  EXPECT_EQ(totals_.feed_cost, dollars(30000));
  EXPECT_EQ(totals_.lot_cost_total, dollars(31500));
  EXPECT_EQ(totals_.feed_dry_matter, 216000);
  EXPECT_EQ(totals_.lots_included, 2);
}

TEST_F(LotAccumulationTest, FloatTotalsAreRoundedAfterEveryAddition) {
  // 2^24 + 1 + 1: a double sum gives 16777218, float additions stay at 2^24.
  LotRecord big = closed_lot("BIG");
  // At 2^24 the float spacing is 2, so each separate +1 rounds back to 2^24, which the assertions
  // below rely on.
  big.sold_count_2 = 16777216;
  LotRecord small = closed_lot("SMALL");
  small.sold_count_2 = 1;
  small.sold_count_1 = 1;
  DataDirectoryFiles files;
  files.lots = {big, small};
  ASSERT_TRUE(accumulate(files).ok());
  EXPECT_EQ(totals_.head_sold, 16777216.0f);
  EXPECT_NE(static_cast<double>(totals_.head_sold), 16777216.0 + 1 + 1);
}

// "PEN1  " matches PEN1 despite trailing spaces, while PEN2 and lowercase pen1 are left out.
TEST_F(LotAccumulationTest, MarketRecordsOfTheLot) {
  DataDirectoryFiles files;
  files.lots = {closed_lot("PEN1")};
  MarketRecord first = sale("PEN1", 30, 1200);
  first.sale_head_count[1] = 5;
  first.sale_head_count[2] = 5;
  first.quality_grade_count = {20, 10, 8, 2};
  first.yield_grade_count = {1, 2, 3, 4, 5, 6, 7};
  first.dressing_fraction = 0.625f;
  first.carcass_head_count = {10, 20, 10};
  MarketRecord no_dressing = sale("PEN1  ", 10, 1100);
  no_dressing.quality_grade_count = {1, 0, 0, 0};
  no_dressing.carcass_head_count = {10, 0, 0};
  MarketRecord other_lot = sale("PEN2", 99, 999);
  MarketRecord other_case = sale("pen1", 99, 999);
  files.market = {first, no_dressing, other_lot, other_case};
  ASSERT_TRUE(accumulate(files).ok());
  // Market head 50 is 30 + 5 + 5 from the first sale plus 10 from the second.
  EXPECT_EQ(totals_.market_head, 50);
  EXPECT_EQ(totals_.market_weight_sum, 40 * 1200 + 10 * 1100);
  // Quality 41 = 40 + 1; choice 31 = 20 + 10 + 1; yield graded 28 = 1 + 2 + ... + 7; yg45 13 = 6 +
  // 7.
  EXPECT_EQ(totals_.quality_graded_head, 41);
  EXPECT_EQ(totals_.choice_head, 31);
  EXPECT_EQ(totals_.yield_graded_head, 28);
  EXPECT_EQ(totals_.yg45_head, 13);
  // Dress weighted 25 = 0.625 × 40 head; the sale without a dressing fraction adds nothing to
  // either dressing total.
  EXPECT_EQ(totals_.dress_weighted, 25);
  EXPECT_EQ(totals_.dress_head, 40);
}

TEST_F(LotAccumulationTest, VetAndMedicineCostsOfTheLot) {
  DataDirectoryFiles files;
  files.lots = {closed_lot("PEN1"), closed_lot("")};
  // Cost 153 = 100.5 + 3 + 49.5: PEN2's record is skipped and " PEN1" with a leading space still
  // matches.
  files.vet = {treatment("PEN1", 100.5), treatment("PEN2", 7), treatment("", 3)};
  files.medicine = {treatment(" PEN1", 49.5)};
  ASSERT_TRUE(accumulate(files).ok());
  // The nameless lot collects the nameless record.
  EXPECT_EQ(totals_.vet_med_cost, dollars(153));
}

TEST_F(LotAccumulationTest, ReferenceFeedMatchesNamesIgnoringCaseOnBothSides) {
  DataDirectoryFiles files;
  files.lots = {closed_lot("PEN1")};
  files.rations = {RationRecord{"Hay", 1}, RationRecord{"Corn", 56}};
  // Only the two corn issues to PEN1 count: pounds (10 + 2.5) × 56 and cost 35.5 + 9 = 44.5. The
  // unparsable issue adds nothing.
  files.feeds = {feed_issue("CORN", "PEN1", "  -10", "-35.5"), feed_issue("corn", "PEN1", "-2.5", "-9"),
                 feed_issue("Corn", "PEN2", "-1000", "-1000"), feed_issue("Hay", "PEN1", "-1000", "-1000"),
                 feed_issue("corn", "PEN1", "", "abc")};
  ASSERT_TRUE(accumulate(files, "corn        ").ok());
  EXPECT_TRUE(feed_found_);
  EXPECT_EQ(totals_.reference_feed_factor, 56);
  EXPECT_DOUBLE_EQ(totals_.reference_feed_pounds, 12.5 * 56);
  EXPECT_DOUBLE_EQ(totals_.reference_feed_cost, 44.5);
}

// The second directory's ration file has no corn, so the factor 56 read from the first directory
// prices its 250 pounds.
TEST_F(LotAccumulationTest, FactorCarriesOverToADirectoryWithoutTheFeed) {
  DataDirectoryFiles first;
  first.lots = {closed_lot("PEN1")};
  first.rations = {RationRecord{"corn", 56}};
  ASSERT_TRUE(accumulate(first, "Corn", dir_.path() / "first").ok());
  DataDirectoryFiles second;
  second.lots = {closed_lot("PEN2")};
  second.rations = {RationRecord{"hay", 3}};
  second.feeds = {feed_issue("corn", "PEN2", "-250", "0")};
  ASSERT_TRUE(accumulate(second, "Corn", dir_.path() / "second").ok());
  EXPECT_DOUBLE_EQ(totals_.reference_feed_pounds, 250 * 56);
}

// A blank reference feed means neither file is opened, so the forced open failures only surface
// once "corn" is given.
TEST_F(LotAccumulationTest, WithoutReferenceFeedTheRationAndFeedFilesAreNotOpened) {
  fs_.fail_open(kRationFileName);
  fs_.fail_open(kFeedFileName);
  DataDirectoryFiles files;
  files.lots = {closed_lot("PEN1")};
  EXPECT_TRUE(accumulate(files, "   ").ok());
  EXPECT_FALSE(accumulate(files, "corn").ok());
}

// Each case writes its own directory named after the case and resets totals_, so no fault leaks
// into the next case.
TEST_F(LotAccumulationTest, ArithmeticFaultsAreReported) {
  struct Case {
    const char* what;
    void (*spoil)(DataDirectoryFiles*);
  };
  const Case cases[] = {
      {"float total overflows", [](DataDirectoryFiles* f) { f->lots[0].gain = 3e38f; f->lots[1].gain = 3e38f; }},
      {"NaN field", [](DataDirectoryFiles* f) { f->lots[0].deads = std::nanf(""); }},
      {"currency sum out of range",
       [](DataDirectoryFiles* f) { f->lots[0].income = INT64_MAX; f->lots[1].income = 1; }},
      {"feed amount not finite", [](DataDirectoryFiles* f) { f->feeds = {feed_issue("corn", "A", "-1e400", "0")}; }},
      {"market product beyond float",
       [](DataDirectoryFiles* f) { f->market = {sale("A", 1e30f, 1e30f)}; }},
  };
  for (const Case& c : cases) {
    DataDirectoryFiles files;
    files.lots = {closed_lot("A"), closed_lot("B")};
    c.spoil(&files);
    totals_ = RunTotals();
    std::filesystem::path where = dir_.path() / c.what;
    // "corn" is passed so the feed file is read and the feed-amount case is reached.
    EXPECT_EQ(accumulate(files, "corn", where).code(), Status::Code::out_of_range) << c.what;
  }
}

// A failed read of the market file comes back as io_error, not out_of_range.
TEST_F(LotAccumulationTest, UnreadableFileIsAnIoError) {
  fs_.fail_read(kMarketFileName);
  DataDirectoryFiles files;
  files.lots = {closed_lot("A")};
  files.market = {sale("A", 1, 1)};
  EXPECT_EQ(accumulate(files).code(), Status::Code::io_error);
}

}  // namespace
}  // namespace closeout
