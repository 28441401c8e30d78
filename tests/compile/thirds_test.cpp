// Thirds: the lots ranked by their own Return/ Hd.-in, highest first and
// ties in adding order, the top third ceil(n/3), the bottom floor(n/3); and
// each third's totals add its lots' records in adding order, exactly as a
// run over those lots alone.

#include "compile/thirds.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compile_run.h"
#include "support/data_directory_writer.h"
#include "support/run_totals_bits.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::totals_bits;
constexpr Third T = Third::top, M = Third::middle, B = Third::bottom, U = Third::unranked;

TEST(RankInThirdsTest, ThirdsOfNRankedLots) {
  const std::optional<double> na;
  struct Case {
    std::vector<std::optional<double>> returns;
    std::vector<Third> thirds;
  };
  const Case cases[] = {
      {{}, {}},
      {{na, na}, {U, U}},                                   // n = 0
      {{5}, {T}},                                           // n = 1
      {{1, 2}, {M, T}},                                     // n = 2: no bottom third
      {{na, 3, 1, 2}, {U, T, B, M}},                        // n = 3
      {{7, 7, 7}, {T, M, B}},                               // ties in adding order
      {{-1, 10, 3, 3, na, 8, 0, 9, 2, -5, 4},               // n = 10: 4, 3, 3
       {B, T, M, M, U, T, B, T, M, B, T}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rank_in_thirds(c.returns), c.thirds) << c.returns.size() << " lots";
  }
}

// One directory of eight lots whose returns per head rank otherwise than
// they were added (L7 first), L6 without head in.
class ThirdsRunTest : public ::testing::Test {
 protected:
  ThirdsRunTest() {
    const double returns[] = {50, 300, -20, 250, 120, 10, 0, 400};  // dollars a head
    for (int i = 0; i < 8; ++i) {
      const std::string name = "L" + std::to_string(i);
      LotRecord lot = test_support::closed_lot(name);
      lot.head_in = i == 6 ? 0 : 100;
      lot.income = static_cast<std::int64_t>(returns[i] * 100 * 10000);
      lot.gain = 30000.3f + 77.7f * static_cast<float>(i);
      lot.head_days = 15000 + i;
      lot.sold_count_1 = 97.25f + 0.1f * static_cast<float>(i);
      lots_.push_back(lot);
      feeds_.push_back(test_support::feed_issue("corn", name, "-1000." + std::to_string(3 * i + 1), "-120.07"));
      feeds_.push_back(test_support::feed_issue("corn", name, "-0." + std::to_string(i + 1), "-0.01"));
      market_.push_back(test_support::sale(name, 96.5f + 0.25f * static_cast<float>(i), 1250.3f));
    }
    write("DEREZEZ", {0, 1, 2, 3, 4, 5, 6, 7});
    env_.drives = DriveMap();
    env_.drives.set('C', drive_.path());
    criteria_.start_year = "2000";
    criteria_.end_year = "2010";
    criteria_.reference_feed = "corn";
  }

  // A directory of the lots `indices`, in that order, with their records in file order.
  void write(const std::string& folder, const std::vector<int>& indices) {
    test_support::DataDirectoryFiles files;
    files.rations = {RationRecord{"corn", 2.75f}};
    for (int i : indices) files.lots.push_back(lots_[static_cast<std::size_t>(i)]);
    auto of_these = [&](const std::string& lot_name) {
      for (int i : indices) {
        if (lots_[static_cast<std::size_t>(i)].lot_name == lot_name) return true;
      }
      return false;
    };
    for (const FeedRecord& feed : feeds_) {
      if (of_these(feed.lot_name)) files.feeds.push_back(feed);
    }
    for (const MarketRecord& sold : market_) {
      if (of_these(sold.lot_name)) files.market.push_back(sold);
    }
    test_support::write_data_directory(drive_.path() / folder, files);
  }

  test_support::TempDir drive_;
  CompileEnvironment env_;
  Criteria criteria_;
  std::vector<LotRecord> lots_;
  std::vector<FeedRecord> feeds_;
  std::vector<MarketRecord> market_;
};

TEST_F(ThirdsRunTest, EachThirdAddsItsLotsAsARunOverThemAlone) {
  const CompileResult result = run_compile(criteria_, env_, AnalysisRequest{{GroupKey::thirds}, false});
  ASSERT_EQ(result.outcome, RunOutcome::report);
  const Breakdown& thirds = *result.analysis.breakdown(GroupKey::thirds);
  struct Expected {
    const char* key;
    std::vector<int> lots;  // in adding order
  };
  const Expected expected[] = {
      {"Top third", {1, 3, 7}}, {"Middle third", {0, 4}}, {"Bottom third", {2, 5}}, {"(unranked)", {6}}};
  ASSERT_EQ(thirds.groups.size(), 5u);
  for (std::size_t g = 0; g < 4; ++g) {
    const Expected& e = expected[g];
    EXPECT_EQ(thirds.groups[g].key, e.key);
    const std::string folder = "THIRD" + std::to_string(g);
    write(folder, e.lots);
    Criteria alone = criteria_;
    alone.default_directory = "C:\\" + folder;
    EXPECT_EQ(totals_bits(thirds.groups[g].tally.totals), totals_bits(run_compile(alone, env_).totals)) << e.key;
  }
  // Added in rank order, the top third would come out otherwise: the test
  // tells the orders apart.
  write("RANKED", {7, 1, 3});
  Criteria ranked = criteria_;
  ranked.default_directory = "C:\\RANKED";
  EXPECT_NE(totals_bits(thirds.groups[0].tally.totals), totals_bits(run_compile(ranked, env_).totals));
  EXPECT_EQ(thirds.groups[4].key, "All");
  EXPECT_EQ(totals_bits(thirds.groups[4].tally.totals), totals_bits(result.totals));
  EXPECT_FALSE(result.analysis.lots_listed);
  EXPECT_TRUE(result.analysis.lots.empty());
}

TEST_F(ThirdsRunTest, TheThreeThirdsStandEvenWhenEmpty) {
  criteria_.origin = "nowhere";
  const CompileResult none = run_compile(criteria_, env_, AnalysisRequest{{GroupKey::thirds}, false});
  std::vector<std::string> keys;
  for (const BreakdownGroup& group : none.analysis.breakdown(GroupKey::thirds)->groups) {
    keys.push_back(group.key);
    EXPECT_EQ(group.tally.totals.lots_included, 0) << group.key;
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Top third", "Middle third", "Bottom third", "All"}));
}

}  // namespace
}  // namespace closeout
