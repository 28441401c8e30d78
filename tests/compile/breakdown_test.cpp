// The breakdowns and the lot list of a compile run: each group holds the
// lots its key says, in the key's order with "(none)" last; a group's totals
// are exactly the totals of a run whose criterion names that group (the same
// additions in the same order); "All" is the report, bit for bit; a group
// with less than one head in, or whose totals went out of range, shows
// "n/a" for every figure.

#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compile_run.h"
#include "compile/group_figures.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"
#include "support/data_directory_writer.h"
#include "support/run_totals_bits.h"
#include "support/temp_dir.h"
#include "support/varied_operation.h"

namespace closeout {
namespace {

using test_support::totals_bits;
using Groups = std::vector<std::pair<std::string, std::int64_t>>;  // key, lots included

Groups groups_of(const Breakdown& breakdown) {
  Groups groups;
  for (const BreakdownGroup& group : breakdown.groups) groups.emplace_back(group.key, group.tally.totals.lots_included);
  return groups;
}

// Every figure as label, availability and the bits of its value.
std::string figure_bits(const SummaryFigures& figures) {
  std::string out;
  for (const Figure& figure : figures_in_report_order(figures)) {
    out += std::string(figure.label()) + (figure.available ? " " : " n/a ") +
           std::to_string(std::bit_cast<std::uint64_t>(figure.value)) + "\n";
  }
  return out;
}

class BreakdownTest : public ::testing::Test {
 protected:
  BreakdownTest() {
    test_support::write_varied_operation(drive_.path());
    env_.drives = DriveMap();
    env_.drives.set('C', drive_.path());
  }

  CompileResult run(const Criteria& criteria, const AnalysisRequest& request = {}) const {
    return run_compile(criteria, env_, request);
  }

  test_support::TempDir drive_;
  CompileEnvironment env_;
  const Criteria criteria_ = test_support::varied_operation_criteria();
};

TEST_F(BreakdownTest, EachKeyGroupsTheLotsInItsOrderWithNoneLast) {
  const CompileResult result = run(criteria_, AnalysisRequest::everything());
  ASSERT_EQ(result.outcome, RunOutcome::report);
  const std::pair<GroupKey, Groups> cases[] = {
      {GroupKey::year, {{"2003", 1}, {"2004", 4}, {"2005", 2}, {"All", 7}}},
      {GroupKey::month,
       {{"January", 1}, {"February", 1}, {"March", 1}, {"May", 1}, {"July", 1}, {"November", 1}, {"(none)", 1},
        {"All", 7}}},
      {GroupKey::gender, {{"Heifers", 2}, {"Steers", 2}, {"Bulls", 1}, {"Mixed", 1}, {"(none)", 1}, {"All", 7}}},
      {GroupKey::in_weight,
       {{"400", 1}, {"600", 1}, {"700", 1}, {"800", 1}, {"900", 1}, {"1000", 1}, {"(none)", 1}, {"All", 7}}},
      {GroupKey::age,
       {{"Calves", 2}, {"Yearling", 2}, {"Long Yearlings", 1}, {"Mature", 1}, {"(none)", 1}, {"All", 7}}},
      {GroupKey::breed,
       {{"Beef", 3}, {"Beef x Dairy", 1}, {"Dairy", 1}, {"Brahma x", 1}, {"(none)", 1}, {"All", 7}}},
      {GroupKey::facility, {{"Open Lot", 2}, {"Windbreak", 2}, {"Confinement", 1}, {"(none)", 2}, {"All", 7}}},
      {GroupKey::origin, {{"Salina", 3}, {"Dodge", 1}, {"Pratt", 1}, {"Hays", 1}, {"(none)", 1}, {"All", 7}}},
      {GroupKey::directory, {{"C:\\DEREZEZ", 5}, {"C:\\PEN2", 2}, {"All", 7}}},
  };
  for (const auto& [key, expected] : cases) {
    const Breakdown* breakdown = result.analysis.breakdown(key);
    ASSERT_NE(breakdown, nullptr) << group_key_name(key);
    EXPECT_EQ(groups_of(*breakdown), expected) << group_key_name(key);
  }
}

// The group of a choice is what the criterion of that choice keeps: the
// filtered run adds the same records in the same order, so every total
// agrees to the bit. Where key and filter part on purpose, the groups are
// not compared: the facility filter keeps a lot whose facility the file does
// not know, which the key puts under "(none)"; the Mixed test passes a lot
// of bulls alone too, which the key puts under Bulls.
TEST_F(BreakdownTest, AGroupsTotalsAreThoseOfTheRunItsCriterionNames) {
  const CompileResult result = run(criteria_, AnalysisRequest::everything());
  const std::pair<GroupKey, std::string Criteria::*> keys[] = {
      {GroupKey::month, &Criteria::month_started}, {GroupKey::gender, &Criteria::gender},
      {GroupKey::in_weight, &Criteria::in_weight},   {GroupKey::age, &Criteria::age_started},
      {GroupKey::breed, &Criteria::breed_type},      {GroupKey::origin, &Criteria::origin},
      {GroupKey::year, nullptr}};
  int compared = 0;
  for (const auto& [key, field] : keys) {
    for (const BreakdownGroup& group : result.analysis.breakdown(key)->groups) {
      if (group.key == "(none)" || group.key == "All" || group.key == "Mixed") continue;
      Criteria criteria = criteria_;
      if (field) {
        criteria.*field = group.key;
      } else {
        criteria.start_year = criteria.end_year = group.key;
      }
      EXPECT_EQ(totals_bits(group.tally.totals), totals_bits(run(criteria).totals))
          << group_key_name(key) << " " << group.key;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 30);
  Criteria home_only = criteria_;
  home_only.further_directories[0].clear();
  EXPECT_EQ(totals_bits(result.analysis.breakdown(GroupKey::directory)->groups[0].tally.totals),
            totals_bits(run(home_only).totals));
}

TEST_F(BreakdownTest, AllIsTheReportBitForBit) {
  const CompileResult plain = run(criteria_);
  const CompileResult analysed = run(criteria_, AnalysisRequest::everything());
  EXPECT_TRUE(plain.analysis.breakdowns.empty());
  EXPECT_FALSE(plain.analysis.lots_listed);
  EXPECT_EQ(render_text(lay_out_report(analysed)), render_text(lay_out_report(plain)));
  EXPECT_EQ(totals_bits(analysed.totals), totals_bits(plain.totals));
  ASSERT_EQ(analysed.analysis.breakdowns.size(), kGroupKeys.size());
  for (const Breakdown& breakdown : analysed.analysis.breakdowns) {
    const BreakdownGroup& all = breakdown.groups.back();
    EXPECT_EQ(all.key, "All");
    EXPECT_FALSE(all.tally.out_of_range);
    EXPECT_EQ(totals_bits(all.tally.totals), totals_bits(plain.totals)) << group_key_name(breakdown.by);
    EXPECT_EQ(figure_bits(all.figures), figure_bits(plain.figures))
        << group_key_name(breakdown.by);
  }
}

TEST_F(BreakdownTest, TheLotListInAddingOrderWithEachLotsOwnTotals) {
  const CompileResult result = run(criteria_, AnalysisRequest{{}, true});
  ASSERT_TRUE(result.analysis.lots_listed);
  EXPECT_TRUE(result.analysis.breakdowns.empty());
  struct Expected {
    const char* directory;
    std::uint64_t record;
    const char* name;
    const char* origin;
    const char* facility_type;
    const char* gender;
    const char* in_weight;
  };
  const Expected expected[] = {
      {"C:\\DEREZEZ", 1, "D1", "Salina", "Open Lot", "Steers", "400"},
      {"C:\\DEREZEZ", 2, "D2", "SALINA", "Confinement", "Heifers", "900"},
      {"C:\\DEREZEZ", 4, "D3", "Dodge", "(none)", "Bulls", "(none)"},
      {"C:\\DEREZEZ", 5, "D4", "", "(none)", "Mixed", "700"},
      {"C:\\DEREZEZ", 6, "D5", "Pratt", "Open Lot", "(none)", "1000"},
      {"C:\\PEN2", 1, "P1", "Hays", "Windbreak", "Steers", "800"},
      {"C:\\PEN2", 2, "P2", "salina", "Windbreak", "Heifers", "600"},
  };
  const std::vector<IncludedLot>& lots = result.analysis.lots;
  ASSERT_EQ(lots.size(), std::size(expected));
  std::int64_t head_in = 0;
  for (std::size_t i = 0; i < lots.size(); ++i) {
    const Expected& e = expected[i];
    EXPECT_EQ(lots[i].directory, e.directory) << i;
    EXPECT_EQ(lots[i].record, e.record) << i;
    EXPECT_EQ(lots[i].name, e.name) << i;
    EXPECT_EQ(lots[i].origin, e.origin) << i;
    EXPECT_EQ(choice_shown(lots[i].facility_type), e.facility_type) << i;
    EXPECT_EQ(choice_shown(lots[i].gender), e.gender) << i;
    EXPECT_EQ(choice_shown(lots[i].in_weight), e.in_weight) << i;
    EXPECT_EQ(lots[i].tally.totals.lots_included, 1) << i;
    head_in += lots[i].tally.totals.head_in;
  }
  EXPECT_EQ(head_in, result.totals.head_in);
  // A lot whose origin is its own is the run of that origin.
  for (std::size_t i : {2, 4, 5}) {
    Criteria criteria = criteria_;
    criteria.origin = lots[i].origin;
    EXPECT_EQ(totals_bits(lots[i].tally.totals), totals_bits(run(criteria).totals)) << lots[i].name;
  }
}

TEST_F(BreakdownTest, AGroupWithoutHeadInShowsNotAvailableForEveryFigure) {
  const CompileResult result = run(criteria_, AnalysisRequest{{GroupKey::gender}, false});
  const BreakdownGroup& none = result.analysis.breakdown(GroupKey::gender)->groups[4];
  ASSERT_EQ(none.key, "(none)");  // D5: no head in, but a purchase weight and cost
  EXPECT_EQ(none.tally.totals.head_in, 0);
  ASSERT_GT(none.tally.totals.purchase_weight, 0);
  const SummaryFigures& figures = none.figures;
  for (const Figure& figure : figures_in_report_order(figures)) {
    EXPECT_FALSE(figure.available) << figure.label();
    EXPECT_EQ(figure_text(figure), "n/a") << figure.label();
  }
  EXPECT_FALSE(figures[FigureId::cost_of_gain].available);
  EXPECT_FALSE(figures[FigureId::breakeven_with_purchase].available);
}

// The run's totals stay in range while one group's do not: the report is
// made, the group shows "n/a", and nothing is left out.
TEST(BreakdownOutOfRangeTest, AGroupOutOfRangeShowsNotAvailableAndTheRunGoesOn) {
  test_support::TempDir drive;
  test_support::DataDirectoryFiles files;
  const float gains[] = {3e38f, -3e38f, 3e38f};
  const float heifers[] = {0, 100, 0};
  for (int i = 0; i < 3; ++i) {
    LotRecord lot = test_support::closed_lot("L" + std::to_string(i));
    lot.gain = gains[i];
    lot.heifer_count = heifers[i];
    lot.steer_count = 100 - heifers[i];
    files.lots.push_back(lot);
  }
  test_support::write_data_directory(drive.path() / "DEREZEZ", files);
  Criteria criteria;
  criteria.start_year = "2000";
  criteria.end_year = "2010";
  CompileEnvironment env;
  env.drives.set('C', drive.path());
  const CompileResult result = run_compile(criteria, env, AnalysisRequest{{GroupKey::gender}, true});
  ASSERT_EQ(result.outcome, RunOutcome::report);
  EXPECT_EQ(result.totals.gain, 3e38f);
  const Breakdown& breakdown = *result.analysis.breakdown(GroupKey::gender);
  ASSERT_EQ(groups_of(breakdown), (Groups{{"Heifers", 1}, {"Steers", 2}, {"All", 3}}));
  EXPECT_FALSE(breakdown.groups[0].tally.out_of_range);
  EXPECT_TRUE(breakdown.groups[1].tally.out_of_range);
  const SummaryFigures steers = group_figures(breakdown.groups[1].tally, 0.12);
  for (const Figure& figure : figures_in_report_order(steers)) EXPECT_FALSE(figure.available) << figure.label();
  EXPECT_TRUE(group_figures(breakdown.groups[0].tally, 0.12)[FigureId::death_percent].available);
  for (const IncludedLot& lot : result.analysis.lots) EXPECT_FALSE(lot.tally.out_of_range) << lot.name;
}

}  // namespace
}  // namespace closeout
