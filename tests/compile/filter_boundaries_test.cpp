// The year range, gender, in-weight and month criteria at every boundary,
// through whole compile runs over one directory of lots. Each lot places a
// different power of two as its head in, so the run's head-in total names
// exactly which lots a criterion kept. Both ways of reading a directory
// (indexed, record by record) are put through every case.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "compile/compile_run.h"
#include "compile/criteria.h"
#include "support/both_read_strategies.h"
#include "support/data_directory_writer.h"
#include "support/drive_environment.h"
#include "compile/run_totals.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::closed_lot;
using test_support::DataDirectoryFiles;

struct Case {
  const char* criterion;
  std::vector<std::string> kept;  // the lots the criterion keeps, by name, in record order
};

class FilterBoundariesTest : public ::testing::TestWithParam<ReadStrategy> {
 protected:
  FilterBoundariesTest() {
    criteria_.start_year = "2000";
    criteria_.end_year = "2010";
    env_ = test_support::drive_environment(drive_.path(), GetParam());
  }

  // Writes `lots` to C:\DEREZEZ, lot i with 2^i head in.
  void write_lots(std::vector<LotRecord> lots) {
    ASSERT_LE(lots.size(), 30u);
    for (std::size_t i = 0; i < lots.size(); ++i) {
      lots[i].head_in = std::int32_t{1} << i;
      names_.push_back(lots[i].lot_name);
    }
    DataDirectoryFiles files;
    files.lots = std::move(lots);
    files.operator_record = OperatorRecord{"ZEB FEEDERS", "RR 2", "3085551234", "", ""};
    test_support::write_data_directory(drive_.path() / "DEREZEZ", files);
  }

  // Runs each case with `field` of the criteria set to its criterion and
  // checks that exactly its lots were kept.
  void expect_kept(std::string Criteria::*field, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string("criterion \"") + c.criterion + "\"");
      for (const std::string& name : c.kept) {
        ASSERT_NE(std::find(names_.begin(), names_.end(), name), names_.end()) << "no lot " << name;
      }
      Criteria criteria = criteria_;
      criteria.*field = c.criterion;
      const CompileResult result = run_compile(criteria, env_);
      ASSERT_EQ(result.outcome, RunOutcome::report) << result.message;
      EXPECT_EQ(result.totals.lots_included, static_cast<std::int64_t>(c.kept.size()));
      EXPECT_EQ(lots_of(result.totals.head_in), c.kept);
    }
  }

  // The lots whose bits the head-in total holds, in record order.
  std::vector<std::string> lots_of(std::int64_t head_in) const {
    std::vector<std::string> lots;
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if ((head_in >> i) & 1) lots.push_back(names_[i]);
    }
    if (head_in >> names_.size() != 0) lots.push_back("(head in past the last lot's bit)");
    return lots;
  }

  test_support::TempDir drive_;
  Criteria criteria_;
  CompileEnvironment env_;
  std::vector<std::string> names_;
};

LotRecord lot_of(const std::string& name, float steers, float heifers, float bulls) {
  LotRecord lot = closed_lot(name);
  lot.steer_count = steers;
  lot.heifer_count = heifers;
  lot.bull_count = bulls;
  return lot;
}

// A single gender needs at least 1 head of it and at most 0 of the others;
// "Mixed" any bulls above 0, or steers and heifers both above 0.
TEST_P(FilterBoundariesTest, GenderAtOneHeadAndAtZero) {
  const float under_one = 0.999f;
  const float least = std::numeric_limits<float>::denorm_min();
  write_lots({
      lot_of("HEIFER1", 0, 1, 0),
      lot_of("STEER1", 1, 0, 0),
      lot_of("BULL1", 0, 0, 1),
      lot_of("HEIFERLESS", 0, under_one, 0),
      lot_of("STEERLESS", under_one, 0, 0),
      lot_of("BULLLESS", 0, 0, under_one),
      lot_of("STEER1HEIF1", 1, 1, 0),
      lot_of("STEERHEIFT", 1, least, 0),  // a trace of heifers: mixed, no longer steers
      lot_of("HEIFSTEERT", least, 1, 0),
      lot_of("STEERBULLT", 1, 0, least),  // a trace of bulls: mixed
      lot_of("STEERNEG", 1, -1, -1),      // negative counts are at most 0
      lot_of("HEIFERNEG", -1, 1, -0.0f),
      lot_of("BULLNEG", -1, -1, 1),
      lot_of("NONE", 0, 0, 0),
  });
  expect_kept(&Criteria::gender,
              {
                  {"Heifers", {"HEIFER1", "HEIFERNEG"}},
                  {"Steers", {"STEER1", "STEERNEG"}},
                  {"Bulls", {"BULL1", "BULLNEG"}},
                  {"Mixed", {"BULL1", "BULLLESS", "STEER1HEIF1", "STEERHEIFT", "HEIFSTEERT", "STEERBULLT", "BULLNEG"}},
              });
}

// Each band from its lower bound up to below the next; "400" has no lower
// bound and "1000" no upper one.
TEST_P(FilterBoundariesTest, InWeightBandsAtAndJustBelowEachBound) {
  const std::vector<std::pair<const char*, float>> weights{
      {"W0", 0.0f},       {"W499.9", 499.9f}, {"W500", 500.0f}, {"W599.9", 599.9f}, {"W600", 600.0f},
      {"W699.9", 699.9f}, {"W700", 700.0f},   {"W799.9", 799.9f}, {"W800", 800.0f}, {"W899.9", 899.9f},
      {"W900", 900.0f},   {"W999.9", 999.9f}, {"W1000", 1000.0f}};
  std::vector<LotRecord> lots;
  for (const auto& [name, weight] : weights) {
    lots.push_back(closed_lot(name));
    lots.back().in_weight = weight;
  }
  write_lots(lots);
  expect_kept(&Criteria::in_weight, {
                                        {"400", {"W0", "W499.9"}},
                                        {"500", {"W500", "W599.9"}},
                                        {"600", {"W600", "W699.9"}},
                                        {"700", {"W700", "W799.9"}},
                                        {"800", {"W800", "W899.9"}},
                                        {"900", {"W900", "W999.9"}},
                                        {"1000", {"W1000"}},
                                    });
}

// The first two characters of the start date, as text, name the month.
TEST_P(FilterBoundariesTest, EveryMonthKeepsTheLotsStartedInIt) {
  const char* const numbers[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
  std::vector<LotRecord> lots;
  for (const char* number : numbers) {
    lots.push_back(closed_lot(std::string("M") + number, std::string(number) + "/15/2004"));
  }
  lots.push_back(closed_lot("NOMONTH", "00/15/2004"));
  lots.push_back(closed_lot("MARCHSPACE", " 3/15/2004"));  // no leading zero: no month
  write_lots(lots);
  expect_kept(&Criteria::month_started, {
                                            {"January", {"M01"}},
                                            {"February", {"M02"}},
                                            {"March", {"M03"}},
                                            {"April", {"M04"}},
                                            {"May", {"M05"}},
                                            {"June", {"M06"}},
                                            {"July", {"M07"}},
                                            {"August", {"M08"}},
                                            {"September", {"M09"}},
                                            {"October", {"M10"}},
                                            {"November", {"M11"}},
                                            {"December", {"M12"}},
                                        });
}

// Years compare as texts, character by character, a beginning of a longer
// text first: entries of one, two, three and five characters (the last four
// read) and with a space, against lot years that sort otherwise as numbers.
// Compared as numbers, every case would keep other lots or warn otherwise.
TEST_P(FilterBoundariesTest, YearsCompareAsTextsWhateverTheirLength) {
  write_lots({closed_lot("Y__80", "01/01/  80"), closed_lot("Y0080", "01/01/0080"), closed_lot("Y1899", "01/01/1899"),
              closed_lot("Y1990", "01/01/1990"), closed_lot("Y2004", "01/01/2004"), closed_lot("Y8000", "01/01/8000")});
  const std::string start = "Indicate a year to start the summary.";
  const std::string end = "Indicate a year to end the summary.";
  struct YearCase {
    const char* start;
    const char* end;
    std::vector<std::string> kept;
    std::vector<std::string> warnings;
  };
  const YearCase cases[] = {
      {"1990", "80", {"Y1990", "Y2004"}, {end}},  // "80" is after "2004", before "8000"
      {"1", "1990", {"Y1899", "Y1990"}, {start}},
      {"199", "200", {"Y1990"}, {start, end}},  // "2004" is after "200"
      {"10080", "11990", {"Y0080", "Y1899", "Y1990"}, {start}},  // "0080" to "1990"
      {" 80", "2004", {"Y0080", "Y1899", "Y1990", "Y2004"}, {start}},  // "  80" is before " 80"
      {"80", "1990", {}, {start, "Only 80 is read: the end year is before the start year"}},
  };
  for (const YearCase& c : cases) {
    SCOPED_TRACE(std::string("years \"") + c.start + "\" to \"" + c.end + "\"");
    Criteria criteria = criteria_;
    criteria.start_year = c.start;
    criteria.end_year = c.end;
    const CompileResult result = run_compile(criteria, env_);
    EXPECT_EQ(result.year_warnings, c.warnings);
    EXPECT_EQ(result.outcome, c.kept.empty() ? RunOutcome::no_lots : RunOutcome::report) << result.message;
    EXPECT_EQ(lots_of(result.totals.head_in), c.kept);
  }
}

INSTANTIATE_FOR_BOTH_READ_STRATEGIES(FilterBoundariesTest);

}  // namespace
}  // namespace closeout
