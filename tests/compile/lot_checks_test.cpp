// The checks of a lot's own figures: every range at and beyond both of its
// ends (a value at an end passes), figures not available never flagged, the
// head counts added wide; the ranges as --check changes them; and leaving
// the flagged lots out of a run gives, bit for bit, the run over the data
// without those lots.

#include "compile/lot_checks.h"

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/compile_run.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"
#include "support/both_read_strategies.h"
#include "support/data_directory_writer.h"
#include "support/run_totals_bits.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::totals_bits;
constexpr double kInf = std::numeric_limits<double>::infinity();

// A lot whose figures pass every check, one figure then set by a case.
SummaryFigures passing_figures() {
  SummaryFigures f;
  const std::pair<FigureId, double> values[] = {
      {FigureId::adg, 3},          {FigureId::feed_to_gain, 6},           {FigureId::days_fed, 150},
      {FigureId::death_percent, 1}, {FigureId::purchase_weight_per_head, 700}, {FigureId::market_weight_per_head, 1600}};
  for (const auto& [id, value] : values) f.set(Figure{value, id, true, true});
  return f;
}

Tally passing_tally() {
  Tally t;
  t.totals.head_in = 100;
  t.totals.head_sold = 98;
  t.totals.deads = 2;
  return t;
}

std::vector<CheckId> failed_ids(const std::vector<FailedCheck>& failed) {
  std::vector<CheckId> ids;
  for (const FailedCheck& check : failed) ids.push_back(check.check);
  return ids;
}

TEST(LotChecksTest, EachRangeAtAndBeyondBothEnds) {
  struct Case {
    FigureId figure;
    double value;
    bool fails;
  };
  const Case cases[] = {
      {FigureId::adg, 0.5, false},          {FigureId::adg, 0.49, true},
      {FigureId::adg, 6.0, false},          {FigureId::adg, 6.01, true},
      {FigureId::feed_to_gain, 3.0, false}, {FigureId::feed_to_gain, 2.99, true},
      {FigureId::feed_to_gain, 15.0, false}, {FigureId::feed_to_gain, 15.01, true},
      {FigureId::days_fed, 10, false},      {FigureId::days_fed, 9.9, true},
      {FigureId::days_fed, 500, false},     {FigureId::days_fed, 500.1, true},
      {FigureId::death_percent, 50, false}, {FigureId::death_percent, 50.1, true},
      {FigureId::death_percent, 0, false},  // no low end
      {FigureId::purchase_weight_per_head, 150, false}, {FigureId::purchase_weight_per_head, 149.9, true},
      {FigureId::purchase_weight_per_head, 1500, false}, {FigureId::purchase_weight_per_head, 1500.1, true},
      // The low end of the market weight is the lot's purchase weight, 700.
      {FigureId::market_weight_per_head, 700, false},  {FigureId::market_weight_per_head, 699.9, true},
      {FigureId::market_weight_per_head, 2200, false}, {FigureId::market_weight_per_head, 2200.1, true},
      {FigureId::market_weight_per_head, 0, true},  // a closed lot without sales
  };
  const CheckRanges ranges = default_check_ranges();
  for (const Case& c : cases) {
    SummaryFigures f = passing_figures();
    f.set(Figure{c.value, c.figure, true, true});
    const std::vector<FailedCheck> failed = failed_checks(passing_tally(), f, ranges);
    EXPECT_EQ(failed.size(), c.fails ? 1u : 0u) << figure_entry(c.figure).key << " " << c.value;
    if (failed.size() == 1) {
      EXPECT_EQ(failed[0].value, c.value);
      const CheckDefinition& check = check_definitions()[static_cast<std::size_t>(failed[0].check)];
      EXPECT_EQ(check.figure, c.figure);
      if (c.figure == FigureId::market_weight_per_head) {
        EXPECT_EQ(failed[0].low, 700);
      }
    }
  }
}

TEST(LotChecksTest, FiguresNotAvailableAreNotFlagged) {
  SummaryFigures f = passing_figures();
  f.set(Figure{99, FigureId::adg, false, true});
  f.set(Figure{0, FigureId::feed_to_gain, false, true});
  EXPECT_TRUE(failed_checks(passing_tally(), f, default_check_ranges()).empty());
  // Without a purchase weight the market weight has no low end.
  f = passing_figures();
  f.set(Figure{0, FigureId::purchase_weight_per_head, false, true});
  f.set(Figure{100, FigureId::market_weight_per_head, true, true});
  EXPECT_TRUE(failed_checks(passing_tally(), f, default_check_ranges()).empty());
  // A lot out of range shows no figure and fails nothing, head counts included.
  Tally t = passing_tally();
  t.totals.deads = 500;
  t.out_of_range = true;
  EXPECT_TRUE(failed_checks(t, passing_figures(), default_check_ranges()).empty());
}

TEST(LotChecksTest, HeadSoldAndDeadsAgainstHeadInAddedWide) {
  struct Case {
    std::int64_t head_in;
    float sold, deads;
    bool fails;
  };
  const Case cases[] = {
      {100, 98, 2, false},
      {100, 98.25f, 2, true},
      {100, 0, 0, false},
      {0, 1, 0, true},
      // 3e9 head counted: beyond any 32-bit count, flagged.
      {2147483647, 1.5e9f, 1.5e9f, true},
      {2147483647, 2147483647.0f, 0, true},  // the float is 2^31, one more
  };
  for (const Case& c : cases) {
    Tally t;
    t.totals.head_in = c.head_in;
    t.totals.head_sold = c.sold;
    t.totals.deads = c.deads;
    const std::vector<FailedCheck> failed = failed_checks(t, passing_figures(), default_check_ranges());
    EXPECT_EQ(failed_ids(failed), c.fails ? std::vector<CheckId>{CheckId::head_count} : std::vector<CheckId>{})
        << c.head_in << " " << c.sold << " " << c.deads;
    if (!failed.empty()) {
      EXPECT_EQ(failed[0].value, static_cast<double>(c.sold) + static_cast<double>(c.deads));
      EXPECT_EQ(failed[0].high, static_cast<double>(c.head_in));
    }
  }
}

TEST(LotChecksTest, RangesAsCheckOptionsChangeThem) {
  CheckRanges ranges = default_check_ranges();
  std::string error;
  ASSERT_TRUE(set_check_range("adg=1..4", &ranges, &error)) << error;
  ASSERT_TRUE(set_check_range("death_percent=..10", &ranges, &error)) << error;
  ASSERT_TRUE(set_check_range("days_fed=100..", &ranges, &error)) << error;
  EXPECT_EQ(range_text(ranges[static_cast<std::size_t>(CheckId::adg)]), "1..4");
  EXPECT_EQ(range_text(ranges[static_cast<std::size_t>(CheckId::death_percent)]), "..10");
  EXPECT_EQ(range_text(ranges[static_cast<std::size_t>(CheckId::days_fed)]), "100..");
  EXPECT_EQ(range_text(ranges[static_cast<std::size_t>(CheckId::market_weight)]), "purchase..2200");
  SummaryFigures f = passing_figures();
  f.set(Figure{4.5, FigureId::adg, true, true});   // within 0.5..6, outside 1..4
  f.set(Figure{12, FigureId::death_percent, true, true});
  f.set(Figure{900, FigureId::days_fed, true, true});  // no high end now
  EXPECT_EQ(failed_ids(failed_checks(passing_tally(), f, ranges)),
            (std::vector<CheckId>{CheckId::adg, CheckId::death_percent}));

  ASSERT_TRUE(set_check_range("market_weight=800..2400", &ranges, &error)) << error;
  f = passing_figures();
  f.set(Figure{750, FigureId::market_weight_per_head, true, true});  // above the purchase weight, below 800
  EXPECT_EQ(failed_ids(failed_checks(passing_tally(), f, ranges)), std::vector<CheckId>{CheckId::market_weight});
  ASSERT_TRUE(set_check_range("market_weight=purchase..2400", &ranges, &error)) << error;
  EXPECT_TRUE(failed_checks(passing_tally(), f, ranges).empty());

  for (const char* wrong : {"adg=4..1", "adg=1", "adg=x..2", "adg", "nope=1..2", "head_count=0..1",
                            "adg=1..2e999", "days_fed=purchase..500"}) {
    CheckRanges before = ranges;
    EXPECT_FALSE(set_check_range(wrong, &ranges, &error)) << wrong;
    EXPECT_NE(error.find("--check"), std::string::npos) << wrong;
    EXPECT_EQ(range_text(before[0]), range_text(ranges[0]));
  }
}

// ---- Leaving the flagged lots out of a run ----

// A lot that passes every check, with figures whose float sums round.
LotRecord good_lot(const std::string& name, const std::string& start, int seed) {
  LotRecord lot = test_support::closed_lot(name, start);
  const float s = static_cast<float>(seed);
  lot.purchase_weight = 60000.3f + 1111.1f * s;
  lot.purchase_cost = 700000000LL + 12345678LL * seed;
  lot.gain = 30000.7f + 333.3f * s;
  lot.head_days = 15000 + 17 * seed;
  lot.income = 1400000000LL + 9876543LL * seed;
  lot.feed_cost = 200000000LL + 555555LL * seed;
  lot.feed_dry_matter = 216000.1f + 0.7f * s;
  lot.deads = 1.5f + 0.1f * s;
  lot.sold_count_1 = 90.25f + 0.1f * s;
  lot.sold_count_2 = 0.75f;
  return lot;
}

// One directory's files: good lots, and with `flagged` the lots that fail a
// check among them; without, those records hold lots still on feed, which
// no run selects, and the flagged lots' feed, vet and market records are gone.
test_support::DataDirectoryFiles yard(const std::string& prefix, int seed, bool flagged) {
  using namespace test_support;
  DataDirectoryFiles files;
  files.rations = {RationRecord{"corn", 2.5f + static_cast<float>(seed)}};
  const std::string good[] = {prefix + "1", prefix + "2", prefix + "3", prefix + "4"};
  const std::string years[] = {"03/15/2004", "11/02/2005", "06/01/2004", "01/20/2005"};
  for (int i = 0; i < 4; ++i) files.lots.push_back(good_lot(good[i], years[i], seed + i));
  // Failing: ADG above 6; no sales (market weight 0); more head out than in.
  LotRecord fast = good_lot(prefix + "FAST", "04/04/2004", seed + 7);
  fast.gain = 150000;
  fast.feed_dry_matter = 1050000;  // F:G 7
  LotRecord unsold = good_lot(prefix + "UNSOLD", "05/05/2005", seed + 8);
  LotRecord counted = good_lot(prefix + "MANY", "06/06/2004", seed + 9);
  counted.sold_count_1 = 99.5f;
  std::vector<LotRecord> bad{fast, unsold, counted};
  if (!flagged) {
    for (LotRecord& lot : bad) lot.closing_figure_1 = 5;  // still on feed
  }
  // In the middle of the lot file, so lots are added after each of them.
  files.lots.insert(files.lots.begin() + 1, bad[0]);
  files.lots.insert(files.lots.begin() + 3, bad[1]);
  files.lots.push_back(bad[2]);
  files.lots.push_back(good_lot(prefix + "5", "02/02/2004", seed + 5));

  for (int i = 0; i < 4; ++i) {
    files.feeds.push_back(feed_issue("corn", good[i], "-" + std::to_string(1000 + 7 * i) + ".3", "-120.07"));
    files.market.push_back(sale(good[i], 90.5f + static_cast<float>(i), 1250.5f + 3.3f * static_cast<float>(i)));
    files.vet.push_back(treatment(good[i], 12.34 * (i + 1)));
  }
  files.market.push_back(sale(prefix + "5", 91, 1301.7f));
  if (flagged) {
    files.feeds.insert(files.feeds.begin() + 1, feed_issue("corn", prefix + "FAST", "-555.5", "-66.6"));
    files.feeds.push_back(feed_issue("corn", prefix + "UNSOLD", "-444.4", "-55.5"));
    files.vet.push_back(treatment(prefix + "MANY", 9.99));
    files.market.insert(files.market.begin() + 2, sale(prefix + "FAST", 90, 1400));
    files.market.push_back(sale(prefix + "MANY", 99.5f, 1300));
  }
  return files;
}

std::string figure_bits(const SummaryFigures& figures) {
  std::string out;
  for (const Figure& figure : figures.all()) {
    out += std::to_string(figure.available) + std::to_string(figure.present) + ":" +
           std::to_string(std::bit_cast<std::uint64_t>(figure.value)) + " ";
  }
  return out;
}

// Everything a run found, to the bit: totals, figures, directories, every
// breakdown's groups and the lot list.
std::string run_bits(const CompileResult& r) {
  std::string out = totals_bits(r.totals) + "\n" + figure_bits(r.figures) + "\n";
  for (const DirectoryVisit& visit : r.directories) {
    out += visit.text + " " + std::to_string(visit.read) + " " + std::to_string(visit.lots_included) + "\n";
  }
  for (const Breakdown& breakdown : r.analysis.breakdowns) {
    out += std::string(group_key_name(breakdown.by)) + "\n";
    for (const BreakdownGroup& group : breakdown.groups) {
      out += "  " + group.key + " " + std::to_string(group.tally.out_of_range) + " " +
             totals_bits(group.tally.totals) + " " + figure_bits(group.figures) + "\n";
    }
  }
  for (const IncludedLot& lot : r.analysis.lots) {
    out += lot.directory + " " + std::to_string(lot.record) + " " + lot.name + " " + lot.start_date + " " +
           totals_bits(lot.tally.totals) + " " + figure_bits(lot.figures) + "\n";
  }
  return out;
}

class ExcludeFlaggedTest : public ::testing::TestWithParam<ReadStrategy> {};

TEST_P(ExcludeFlaggedTest, TheRunEqualsTheRunOverTheDataWithoutThoseLots) {
  test_support::TempDir with, without;
  for (auto [drive, flagged] : {std::pair{&with, true}, std::pair{&without, false}}) {
    test_support::write_data_directory(drive->path() / "DEREZEZ", yard("A", 1, flagged));
    test_support::write_data_directory(drive->path() / "PEN2", yard("B", 20, flagged));
  }
  Criteria criteria;
  criteria.start_year = "2000";
  criteria.end_year = "2010";
  criteria.reference_feed = "corn";
  criteria.further_directories[0] = "C:\\PEN2";
  auto run = [&](const test_support::TempDir& drive, bool exclude) {
    CompileEnvironment env;
    env.drives = DriveMap();
    env.drives.set('C', drive.path());
    env.read_strategy = GetParam();
    AnalysisRequest request = AnalysisRequest::everything();
    request.exclude_flagged = exclude;
    request.checks = true;
    return run_compile(criteria, env, request);
  };
  const CompileResult left_out = run(with, true);
  const CompileResult reference = run(without, false);
  ASSERT_EQ(left_out.outcome, RunOutcome::report);
  EXPECT_EQ(reference.analysis.lots.size(), 10u);
  EXPECT_TRUE(reference.analysis.flagged.empty());
  EXPECT_EQ(run_bits(left_out), run_bits(reference));

  EXPECT_EQ(left_out.analysis.lots_left_out, 6);
  std::vector<std::string> flagged;
  for (const FlaggedLot& lot : left_out.analysis.flagged) {
    flagged.push_back(lot.directory + " " + std::to_string(lot.record) + " " + lot.name + " " +
                      std::string(check_definitions()[static_cast<std::size_t>(lot.failed.check)].name));
  }
  // In adding order: the default directory first; A5 and B5 follow MANY.
  EXPECT_EQ(flagged, (std::vector<std::string>{
                         "C:\\DEREZEZ 2 AFAST adg", "C:\\DEREZEZ 4 AUNSOLD market_weight",
                         "C:\\DEREZEZ 7 AMANY head_count", "C:\\PEN2 2 BFAST adg", "C:\\PEN2 4 BUNSOLD market_weight",
                         "C:\\PEN2 7 BMANY head_count"}));
  const std::string report = render_text(lay_out_report(left_out));
  EXPECT_NE(report.find("  Left out: 6 lots failing the checks (see --checks)\n"), std::string::npos) << report;

  // Not left out, they are flagged where they stand and the run holds them.
  const CompileResult kept = run(with, false);
  EXPECT_EQ(kept.analysis.lots.size(), 16u);
  EXPECT_EQ(kept.analysis.flagged.size(), 6u);
  EXPECT_EQ(kept.analysis.lots_left_out, 0);
  EXPECT_EQ(render_text(lay_out_report(kept)).find("Left out"), std::string::npos);
}

INSTANTIATE_FOR_BOTH_READ_STRATEGIES(ExcludeFlaggedTest);

}  // namespace
}  // namespace closeout
