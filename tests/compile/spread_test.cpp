// The spread of the lots' figures: percentiles by linear interpolation
// between the closest ranks, the sample standard deviation, worked by hand;
// and in a run, each group's spread taken over exactly its own lots.

#include "compile/spread.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compile_run.h"
#include "compile/thirds.h"
#include "support/temp_dir.h"
#include "support/varied_operation.h"

namespace closeout {
namespace {

struct Expected {
  std::int64_t n;
  double min, p25, median, p75, max;
  double sd;  // NAN: none (n < 2)
};

TEST(SpreadOfTest, PercentilesAndStandardDeviationWorkedByHand) {
  struct Case {
    const char* what;
    std::vector<double> values;
    Expected expected;
  };
  // n = 4: ranks 0.75, 1.5, 2.25; mean 25, squares 225+25+25+225 = 500.
  // n = 10: sorted 2 4 4 4 5 5 7 9 10 15; ranks 2.25 (4 + .25 x 0), 4.5
  // (5 + .5 x 0), 6.75 (7 + .75 x 2); mean 6.5, squares 134.5.
  const Case cases[] = {
      {"n = 0", {}, {0, 0, 0, 0, 0, 0, NAN}},
      {"n = 1", {5.5}, {1, 5.5, 5.5, 5.5, 5.5, 5.5, NAN}},
      {"n = 2", {3, 1}, {2, 1, 1.5, 2, 2.5, 3, std::sqrt(2.0)}},
      {"n = 3", {2, 3, 1}, {3, 1, 1.5, 2, 2.5, 3, 1}},
      {"n = 4", {40, 10, 30, 20}, {4, 10, 17.5, 25, 32.5, 40, std::sqrt(500.0 / 3)}},
      {"n = 10", {15, 4, 9, 2, 5, 4, 10, 5, 7, 4}, {10, 2, 4, 5, 8.5, 15, std::sqrt(134.5 / 9)}},
      {"ties", {7, 7, 7, 7}, {4, 7, 7, 7, 7, 7, 0}},
      {"negative", {-20, 40, -5}, {3, -20, -12.5, -5, 17.5, 40, std::sqrt((625.0 + 1225 + 100) / 2)}},  // mean 5
  };
  for (const Case& c : cases) {
    const Spread s = spread_of(c.values);
    const Expected& e = c.expected;
    EXPECT_EQ(s.n, e.n) << c.what;
    if (e.n == 0) continue;
    EXPECT_DOUBLE_EQ(s.min, e.min) << c.what;
    EXPECT_DOUBLE_EQ(s.p25, e.p25) << c.what;
    EXPECT_DOUBLE_EQ(s.median, e.median) << c.what;
    EXPECT_DOUBLE_EQ(s.p75, e.p75) << c.what;
    EXPECT_DOUBLE_EQ(s.max, e.max) << c.what;
    EXPECT_EQ(s.has_sd(), !std::isnan(e.sd)) << c.what;
    if (s.has_sd()) {
      EXPECT_NEAR(s.sd, e.sd, 1e-12) << c.what;
    }
  }
}

TEST(SpreadOfTest, PercentileAtTheEnds) {
  const std::vector<double> sorted{1, 2, 4, 8};
  EXPECT_EQ(percentile_inc(sorted, 0), 1);
  EXPECT_EQ(percentile_inc(sorted, 100), 8);
  EXPECT_DOUBLE_EQ(percentile_inc(sorted, 90), 6.8);  // rank 2.7: 4 + .7 x 4
}

// Lots whose figure is not available are left out of that figure's spread
// only; each lot counts once, whatever its head.
TEST(SpreadOfTest, FiguresNotAvailableAreLeftOut) {
  auto lot = [](double adg, bool adg_available, double days) {
    SummaryFigures f;
    f.set(Figure{adg, FigureId::adg, adg_available, true});
    f.set(Figure{days, FigureId::days_fed, true, true});
    return f;
  };
  const std::vector<SummaryFigures> lots{lot(3, true, 100), lot(99, false, 200), lot(4, true, 300)};
  std::vector<const SummaryFigures*> pointers;
  for (const SummaryFigures& f : lots) pointers.push_back(&f);
  const FigureSpreads spreads = spreads_of(pointers, {}).all;
  const Spread& adg = spreads[0];
  ASSERT_EQ(kSpreadFigures[0], FigureId::adg);
  EXPECT_EQ(adg.n, 2);
  EXPECT_EQ(adg.max, 4);
  EXPECT_DOUBLE_EQ(adg.median, 3.5);
  ASSERT_EQ(kSpreadFigures[3], FigureId::days_fed);
  EXPECT_EQ(spreads[3].n, 3);
  EXPECT_EQ(spreads[3].median, 200);
  EXPECT_EQ(spreads[1].n, 0);  // DMI: no lot has it
}

bool same(const Spread& a, const Spread& b) {
  return a.n == b.n && (a.n == 0 || (a.min == b.min && a.p25 == b.p25 && a.median == b.median && a.p75 == b.p75 &&
                                     a.max == b.max && a.has_sd() == b.has_sd() && (!a.has_sd() || a.sd == b.sd)));
}

// Each group's spread is that of the lots the lot list shows in it; All's of
// every lot; a plain run forms none.
TEST(SpreadRunTest, EachGroupsSpreadIsThatOfItsOwnLots) {
  test_support::TempDir drive;
  test_support::write_varied_operation(drive.path());
  CompileEnvironment env;
  env.drives = DriveMap();
  env.drives.set('C', drive.path());
  AnalysisRequest request = AnalysisRequest::everything();
  request.spread = true;
  const CompileResult result = run_compile(test_support::varied_operation_criteria(), env, request);
  ASSERT_EQ(result.outcome, RunOutcome::report);
  const std::vector<IncludedLot>& lots = result.analysis.lots;
  ASSERT_EQ(lots.size(), 7u);

  std::vector<std::optional<double>> returns;
  for (const IncludedLot& lot : lots) {
    const Figure r = lot.figures[FigureId::return_per_head];
    returns.push_back(r.available ? std::optional<double>(r.value) : std::nullopt);
  }
  const std::vector<Third> thirds = rank_in_thirds(returns);
  // Whether lot i belongs to group `key` of the breakdown `by`.
  auto belongs = [&](GroupKey by, const std::string& key, std::size_t i) {
    const IncludedLot& lot = lots[i];
    switch (by) {
      case GroupKey::year: return key == "All" || lot.start_date.substr(6) == key;
      case GroupKey::gender: return key == "All" || std::string(choice_shown(lot.gender)) == key;
      case GroupKey::directory: return key == "All" || lot.directory == key;
      case GroupKey::thirds: return key == "All" || std::string(third_name(thirds[i])) == key;
      default: return false;
    }
  };
  int groups = 0;
  for (GroupKey by : {GroupKey::year, GroupKey::gender, GroupKey::directory, GroupKey::thirds}) {
    for (const BreakdownGroup& group : result.analysis.breakdown(by)->groups) {
      std::vector<const SummaryFigures*> members;
      for (std::size_t i = 0; i < lots.size(); ++i) {
        if (belongs(by, group.key, i)) members.push_back(&lots[i].figures);
      }
      ASSERT_FALSE(members.empty()) << group.key;
      const FigureSpreads expected = spreads_of(members, {}).all;
      for (std::size_t f = 0; f < kSpreadFigures.size(); ++f) {
        EXPECT_TRUE(same(group.spread[f], expected[f])) << group_key_name(by) << " " << group.key << " " << f;
      }
      ++groups;
    }
  }
  EXPECT_EQ(groups, 4 + 6 + 3 + 5);  // the lot of no head is unranked
  EXPECT_TRUE(result.analysis.spread);
  EXPECT_EQ(result.analysis.all_spread[0].n, result.analysis.breakdown(GroupKey::year)->groups.back().spread[0].n);

  const CompileResult plain = run_compile(test_support::varied_operation_criteria(), env, {});
  EXPECT_FALSE(plain.analysis.spread);
}

}  // namespace
}  // namespace closeout
