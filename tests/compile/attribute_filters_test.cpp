/*
 * Checks the gender, in-weight and month filters, each applied to a lot file and a list of
 * included lots. The `kept` helper writes the lots to a lot file and opens it through a file
 * system that counts reads. It marks every lot as included, runs the filter on the criterion text,
 * and returns the names still in the list. Text a filter does not recognise keeps every lot, and
 * blank text runs no pass at all.
 */
#include "compile/attribute_filters.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/data_directory_writer.h"
#include "records/lot_record.h"
#include "records/text.h"
#include "support/faulty_file_system.h"
#include "support/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using testing::closed_lot;
using Names = std::vector<std::string>;
using Filter = Status (*)(const RecordFile&, std::string_view, LotList*, bool*);

class AttributeFiltersTest : public ::testing::Test {
 protected:
  // Includes every lot, then runs one filter with the criterion text.
  Names kept(const std::vector<LotRecord>& lots, Filter filter, const std::string& criterion, bool* ran) {
    test_support::write_records(dir_.path() / kLotFileName, lots);
    RecordFile file;
    EXPECT_TRUE(RecordFile::open(fs_, dir_.path() / kLotFileName, kLotRecordLength, &file).ok());
    LotList list;
    // Slot 0 stays blank, so the first lot sits in slot 1, the next in slot 2, and so on.
    list.slots.push_back("");
    // Each name is padded with spaces to 12 characters, as a slot holds it. A blank slot means the
    // lot is left out.
    for (const LotRecord& lot : lots) list.slots.push_back(lot.lot_name + std::string(12 - lot.lot_name.size(), ' '));
    list.included = static_cast<std::int64_t>(lots.size());
    EXPECT_TRUE(filter(file, criterion, &list, ran).ok());
    Names names;
    for (const std::string& slot : list.slots) {
      if (!slot.empty()) names.emplace_back(trim_spaces(slot));
    }
    // A filter that blanks a slot must also lower `included`, so the count always matches the
    // slots left.
    EXPECT_EQ(list.included, static_cast<std::int64_t>(names.size()));
    return names;
  }

  test_support::TempDir dir_;
  test_support::FaultyFileSystem fs_;
};

LotRecord herd(const std::string& name, float steers, float heifers, float bulls) {
  LotRecord lot = closed_lot(name);
  lot.steer_count = steers;
  lot.heifer_count = heifers;
  lot.bull_count = bulls;
  return lot;
}

TEST_F(AttributeFiltersTest, Gender) {
  const std::vector<LotRecord> lots = {
      herd("STEERS", 40, 0, 0),   herd("STEERBULL", 40, 0, 2), herd("HALF", 0.5f, 0, 0),
      herd("HEIFERS", 0, 30, 0),  herd("BULLS", 0, 0, 12),     herd("MIXED", 10, 10, 0),
      herd("NONE", 0, 0, 0),      herd("NEGATIVE", 5, -1, 0),
  };
  struct Case {
    const char* text;
    Names kept;
  };
  // Leading and trailing spaces are ignored. "steers" and "Steer" are not exact choices, so
  // nothing is filtered out, though `ran` is still set. Mixed keeps STEERBULL and BULLS as well as
  // MIXED. HALF, with 0.5 steers, is not kept by Steers.
  const Case cases[] = {
      {"Steers", {"STEERS", "NEGATIVE"}},
      {"  Steers ", {"STEERS", "NEGATIVE"}},
      {"Heifers", {"HEIFERS"}},
      {"Bulls", {"BULLS"}},
      {"Mixed", {"STEERBULL", "BULLS", "MIXED"}},
      {"steers", {"STEERS", "STEERBULL", "HALF", "HEIFERS", "BULLS", "MIXED", "NONE", "NEGATIVE"}},
      {"Steer", {"STEERS", "STEERBULL", "HALF", "HEIFERS", "BULLS", "MIXED", "NONE", "NEGATIVE"}},
  };
  for (const Case& c : cases) {
    bool ran = false;
    EXPECT_EQ(kept(lots, &gender_filter, c.text, &ran), c.kept) << c.text;
    EXPECT_TRUE(ran) << c.text;
  }
}

TEST_F(AttributeFiltersTest, InWeightBandsIncludeTheirLowerBound) {
  const float weights[] = {0, 499.9f, 500, 650, 999.9f, 1000, 1500};
  std::vector<LotRecord> lots;
  for (float w : weights) {
    lots.push_back(closed_lot(std::to_string(static_cast<int>(w * 10))));
    lots.back().in_weight = w;
  }
  struct Case {
    const char* text;
    Names kept;
  };
  // Each band starts at its name and runs to the next band, so "600" keeps 650 and "700" keeps
  // nothing. "400" holds everything under 500, and "1000" holds 1000 and up. "450" is not a band,
  // so every lot is kept.
  const Case cases[] = {{"400", {"0", "4999"}}, {"500", {"5000"}},  {"600", {"6500"}},  {"700", {}},
                        {"900", {"9999"}},      {"1000", {"10000", "15000"}},
                        {"450", {"0", "4999", "5000", "6500", "9999", "10000", "15000"}}};
  for (const Case& c : cases) {
    bool ran = false;
    EXPECT_EQ(kept(lots, &in_weight_filter, c.text, &ran), c.kept) << c.text;
  }
}

// "400" has no lower bound and "1000" no upper one: even an infinite
// in-weight belongs to its open-ended class.
TEST_F(AttributeFiltersTest, OpenEndedBandsHaveNoBoundAtAll) {
  std::vector<LotRecord> lots = {closed_lot("HIGH"), closed_lot("LOW")};
  lots[0].in_weight = std::numeric_limits<float>::infinity();
  lots[1].in_weight = -std::numeric_limits<float>::infinity();
  bool ran = false;
  EXPECT_EQ(kept(lots, &in_weight_filter, "1000", &ran), Names{"HIGH"});
  EXPECT_EQ(kept(lots, &in_weight_filter, "400", &ran), Names{"LOW"});
  EXPECT_EQ(kept(lots, &in_weight_filter, "900", &ran), Names{});
}

TEST_F(AttributeFiltersTest, MonthComparesTheFirstTwoCharacters) {
  // Only "03" matches March. "3/" and " 3" start with other characters, and "Sept" is not a month
  // the filter knows, so it keeps all four lots.
  const std::vector<LotRecord> lots = {closed_lot("MARCH", "03/01/2004"), closed_lot("SLASH", "3/01/2004 "),
                                       closed_lot("SPACE", " 3/01/2004"), closed_lot("DEC", "12/01/2004")};
  bool ran = false;
  EXPECT_EQ(kept(lots, &month_filter, "March", &ran), Names{"MARCH"});
  EXPECT_EQ(kept(lots, &month_filter, "December", &ran), Names{"DEC"});
  EXPECT_EQ(kept(lots, &month_filter, "Sept", &ran), (Names{"MARCH", "SLASH", "SPACE", "DEC"}));
}

TEST_F(AttributeFiltersTest, BlankCriteriaRunNoPassAndReadNothing) {
  const std::vector<LotRecord> lots = {herd("A", 1, 0, 0), herd("B", 0, 1, 0)};
  for (Filter filter : {&gender_filter, &in_weight_filter, &month_filter}) {
    bool ran = true;
    EXPECT_EQ(kept(lots, filter, "   ", &ran), (Names{"A", "B"}));
    // `ran` started as true, so this also checks that the filter sets it to false.
    EXPECT_FALSE(ran);
  }
  EXPECT_EQ(fs_.reads_of(kLotFileName), 0);
}

TEST_F(AttributeFiltersTest, ExcludedSlotsAreNotReadAgain) {
  test_support::write_records(dir_.path() / kLotFileName,
                              std::vector<LotRecord>{herd("A", 1, 0, 0), herd("B", 0, 1, 0), herd("C", 0, 1, 0)});
  RecordFile file;
  ASSERT_TRUE(RecordFile::open(fs_, dir_.path() / kLotFileName, kLotRecordLength, &file).ok());
  // Only slot 2 (lot B) is included. The filter reads that one record, finds heifers where Steers
  // was asked for, and drops it, leaving 0 included.
  LotList list{{"", "", "B           ", ""}, 1};
  bool ran = false;
  ASSERT_TRUE(gender_filter(file, "Steers", &list, &ran).ok());
  EXPECT_EQ(fs_.reads_of(kLotFileName), 1);
  EXPECT_EQ(list.included, 0);
}

}  // namespace
}  // namespace closeout
