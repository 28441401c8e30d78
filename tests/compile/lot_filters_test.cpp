/*
 * Tests the lot filters, each of which narrows a list of included lots by one criterion: origin,
 * facility, age started, breed type, gender, in-weight band or month started. Each run writes
 * LotRecords to a lot file in a temporary directory and opens it through a file system that counts
 * reads. It then fills a LotList with one space-padded name slot per lot behind an unused slot 0,
 * runs one filter and reads back the names of the slots left non-empty. The `ran` flag tells
 * whether a filter pass took place. The first test checks how parse_criteria turns facility text
 * into a facility factor.
 */
#include "compile/lot_filters.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/data_directory_writer.h"
#include "records/facility_record.h"
#include "records/lot_record.h"
#include "records/text.h"
#include "support/faulty_file_system.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::closed_lot;
using Names = std::vector<std::string>;
using Filter = Status (*)(const RecordFile&, const ParsedCriteria&, LotList*, bool*);

// Criteria whose one field `field` holds `text`.
Criteria criteria_with(std::string Criteria::*field, const std::string& text) {
  // Reaching the field through a pointer-to-member lets one helper fill any string criterion,
  // while every other field keeps its default.
  Criteria criteria;
  criteria.*field = text;
  return criteria;
}

class LotFiltersTest : public ::testing::Test {
 protected:
  // Includes every lot, then runs one filter with the criterion text in `field`.
  Names kept(const std::vector<LotRecord>& lots, Filter filter, std::string Criteria::*field,
             const std::string& criterion, bool* ran) {
    // The lambda captures `filter` and `ran`, adapting the shared four-argument Filter signature
    // to the three-argument callable that kept_by runs.
    return kept_by(lots, parse_criteria(criteria_with(field, criterion)),
                   [&](const RecordFile& file, const ParsedCriteria& parsed, LotList* list) {
                     return filter(file, parsed, list, ran);
                   });
  }
  // The same for the facility filter, over the facility file `facilities`.
  Names kept_by_facility(const std::vector<LotRecord>& lots, const RecordFile& facilities,
                         const std::string& facility, bool* ran) {
    // facility_filter takes the facility file as an extra argument, so it cannot be held as a
    // Filter and gets its own wrapper.
    return kept_by(lots, parse_criteria(criteria_with(&Criteria::facility, facility)),
                   [&](const RecordFile& file, const ParsedCriteria& parsed, LotList* list) {
                     return facility_filter(file, facilities, parsed, list, ran);
                   });
  }
  RecordFile facility_file(const std::vector<FacilityRecord>& facilities) {
    record_writer::write_records(dir_.path() / kFacilityFileName, facilities);
    RecordFile file;
    // EXPECT rather than ASSERT because gtest's ASSERT macros can only return from void functions.
    EXPECT_TRUE(RecordFile::open(fs_, dir_.path() / kFacilityFileName, kFacilityRecordLength, &file).ok());
    return file;
  }

  template <typename Run>
  Names kept_by(const std::vector<LotRecord>& lots, const ParsedCriteria& parsed, Run run) {
    // The lot file is rewritten on every call, so repeated calls in one test each see only the
    // lots passed to that call.
    record_writer::write_records(dir_.path() / kLotFileName, lots);
    RecordFile file;
    EXPECT_TRUE(RecordFile::open(fs_, dir_.path() / kLotFileName, kLotRecordLength, &file).ok());
    LotList list;
    // Slot 0 stays empty so that slot k stands for the k-th record of the file, the layout
    // first_selection builds.
    list.slots.push_back("");
    // Names are padded with spaces to 12 characters, the stored form that first_selection puts in
    // a slot.
    for (const LotRecord& lot : lots) list.slots.push_back(lot.lot_name + std::string(12 - lot.lot_name.size(), ' '));
    // Every lot starts included, so the count equals the number of filled slots.
    list.included = static_cast<std::int64_t>(lots.size());
    EXPECT_TRUE(run(file, parsed, &list).ok());
    Names names;
    for (const std::string& slot : list.slots) {
      // An excluded lot's slot is emptied, so each non-empty slot is a kept lot; trimming removes
      // the padding.
      if (!slot.empty()) names.emplace_back(trim_spaces(slot));
    }
    // Checks that the filter lowered `included` once for each slot it emptied.
    EXPECT_EQ(list.included, static_cast<std::int64_t>(names.size()));
    return names;
  }

  test_support::TempDir dir_;
  // Counts reads per file name; the tests below use reads_of to prove which records a filter
  // touched.
  test_support::FaultyFileSystem fs_;
};

TEST(FacilityChoiceTest, TextsNameAFacilityTypeTrimmedAndInAnyCase) {
  struct Case {
    const char* text;
    bool known;
    float factor;
  };
  // Facility text is trimmed and matched ignoring case, but inner spacing must be exact: "Open
  // Lot" with two spaces names no facility.
  const Case cases[] = {{"Open Lot", true, 0.97f},  {"Windbreak", true, 0.99f}, {"Shelter", true, 1.0f},
                        {"Confinement", true, 0.9f}, {"open lot", true, 0.97f}, {" Shelter", true, 1.0f},
                        {"Shelter ", true, 1.0f},    {"Barn", false, 0},        {"Open  Lot", false, 0}};
  for (const Case& c : cases) {
    const ParsedCriteria parsed = parse_criteria(criteria_with(&Criteria::facility, c.text));
    // ASSERT stops the test on a mismatch, so the dereference below never reaches a null facility.
    ASSERT_EQ(parsed.facility != nullptr, c.known) << c.text;
    if (c.known) {
      EXPECT_EQ(parsed.facility->factor, c.factor) << c.text;
    }
  }
}

TEST_F(LotFiltersTest, OriginMatchesTrimmedIgnoringCase) {
  LotRecord texas = closed_lot("TX");
  texas.origin = "TEXAS";
  LotRecord texas_ranch = closed_lot("TXR");
  texas_ranch.origin = "TEXAS RANCH";
  LotRecord accented = closed_lot("ACC");
  accented.origin = "\xC9TAT";  // Windows-1252 upper-case E acute
  bool ran = false;
  // Only a whole-text match counts: "TEXAS RANCH" does not match "texas", although it starts with
  // it.
  EXPECT_EQ(kept({texas, texas_ranch, accented}, &origin_filter, &Criteria::origin, "  tExas ", &ran), Names{"TX"});
  EXPECT_TRUE(ran);
  // typed as UTF-8 "état"
  EXPECT_EQ(kept({texas, texas_ranch, accented}, &origin_filter, &Criteria::origin, "\xC3\xA9tat", &ran),
            Names{"ACC"});
}

// A lot's facility name is trimmed and looked up ignoring case, and the first facility record with
// that name supplies its factor. "Open Lot" means factor 0.97, so OPEN (south, 0.97) stays and
// WINDY (north pen, 0.99) goes. UNKNOWN has no record and is kept.
TEST_F(LotFiltersTest, FacilityFilterFirstMatchingRecordDecides) {
  LotRecord windy = closed_lot("WINDY");
  windy.facility_name = "north pen";
  LotRecord open = closed_lot("OPEN");
  open.facility_name = "  South  ";
  LotRecord unknown = closed_lot("UNKNOWN");
  unknown.facility_name = "EAST";
  FacilityRecord north{"NORTH PEN", 0.99f};
  FacilityRecord south{"south", 0.97f};
  FacilityRecord south_again{"SOUTH", 0.99f};  // a later record of the same name does not decide
  const RecordFile facilities = facility_file({north, south, south_again});
  bool ran = false;
  EXPECT_EQ(kept_by_facility({windy, open, unknown}, facilities, "Open Lot", &ran), (Names{"OPEN", "UNKNOWN"}));
  EXPECT_TRUE(ran);
  EXPECT_EQ(kept_by_facility({windy, open, unknown}, facilities, "  open lot", &ran), (Names{"OPEN", "UNKNOWN"}));
  EXPECT_EQ(kept_by_facility({windy, open, unknown}, facilities, "", &ran), (Names{"WINDY", "OPEN", "UNKNOWN"}));
  // `ran` was left true by the earlier calls, so this shows the filter writes false when blank
  // text runs no pass.
  EXPECT_FALSE(ran);
}

TEST_F(LotFiltersTest, FacilityFilterWithoutFacilityFileExcludesNothing) {
  LotRecord lot = closed_lot("A");
  lot.facility_name = "NORTH";
  RecordFile missing;
  // No facility file was ever written to this directory; opening it still succeeds, giving a file
  // with no records, so no lot finds a factor and none is excluded.
  ASSERT_TRUE(RecordFile::open(real_file_system(), dir_.path() / kFacilityFileName, kFacilityRecordLength, &missing).ok());
  bool ran = false;
  EXPECT_EQ(kept_by_facility({lot}, missing, "Shelter", &ran), Names{"A"});
  EXPECT_TRUE(ran);
}

// The chosen text is trimmed and case-insensitive ("yearling", " Calves "), but the lot's age code
// is compared exactly. UPPER, whose code is 'Y', is never kept, and "Unknown" keeps only the lot
// with a blank code.
TEST_F(LotFiltersTest, AgeStartedComparesCodesCaseSensitively) {
  LotRecord yearling = closed_lot("Y");
  LotRecord upper = closed_lot("UPPER");
  upper.age_code.assign(1, 'Y');
  LotRecord calf = closed_lot("C");
  calf.age_code.assign(1, 'c');
  LotRecord blank = closed_lot("BLANK");
  blank.age_code.clear();
  struct Case {
    const char* text;
    Names kept;
  };
  const Case cases[] = {{"Yearling", {"Y"}},     {" Calves ", {"C"}},    {"Mature", {}},
                        {"yearling", {"Y"}}, {"Unknown", {"BLANK"}}};
  for (const Case& c : cases) {
    bool ran = false;
    EXPECT_EQ(kept({yearling, upper, calf, blank}, &age_started_filter, &Criteria::age_started, c.text, &ran), c.kept)
        << c.text;
    EXPECT_TRUE(ran);
  }
}

// Factors are compared as seven-digit texts, so NEAR (0.9500001) does not count as Brahma cross
// (0.95). ODD (1.05) matches no choice. "Angus" still runs a pass that keeps nothing, unlike an
// unknown gender text.
TEST_F(LotFiltersTest, BreedTypeComparesFactorsAsSevenDigitTexts) {
  const float factors[] = {1.0f, 1.1f, 1.2f, 0.95f, 0.9500001f, 1.05f};
  const char* names[] = {"BEEF", "CROSS", "DAIRY", "BRAHMA", "NEAR", "ODD"};
  std::vector<LotRecord> lots;
  for (int i = 0; i < 6; ++i) {
    lots.push_back(closed_lot(names[i]));
    lots.back().breed_factor = factors[i];
  }
  struct Case {
    const char* text;
    Names kept;
  };
  const Case cases[] = {{"Beef", {"BEEF"}},           {"Beef x Dairy", {"CROSS"}}, {"Dairy", {"DAIRY"}},
                        {" Brahma x ", {"BRAHMA"}},   {"brahma x", {"BRAHMA"}},            {"Angus", {}}};
  for (const Case& c : cases) {
    bool ran = false;
    EXPECT_EQ(kept(lots, &breed_type_filter, &Criteria::breed_type, c.text, &ran), c.kept) << c.text;
    EXPECT_TRUE(ran);
  }
}

// Head counts are floats, so the gender test can use fractional and negative counts.
LotRecord herd(const std::string& name, float steers, float heifers, float bulls) {
  LotRecord lot = closed_lot(name);
  lot.steer_count = steers;
  lot.heifer_count = heifers;
  lot.bull_count = bulls;
  return lot;
}

TEST_F(LotFiltersTest, Gender) {
  const std::vector<LotRecord> lots = {
      herd("STEERS", 40, 0, 0),   herd("STEERBULL", 40, 0, 2), herd("HALF", 0.5f, 0, 0),
      herd("HEIFERS", 0, 30, 0),  herd("BULLS", 0, 0, 12),     herd("MIXED", 10, 10, 0),
      herd("NONE", 0, 0, 0),      herd("NEGATIVE", 5, -1, 0),
  };
  struct Case {
    const char* text;
    Names kept;
    bool names_a_choice;  // else no pass runs and nothing is excluded
  };
  // From these cases: Steers keeps STEERS and NEGATIVE (a negative heifer count) but not HALF or
  // STEERBULL, and Mixed keeps STEERBULL, BULLS and MIXED. NONE is kept by no choice. "Steer" is
  // not a choice, so no pass runs.
  const Case cases[] = {
      {"Steers", {"STEERS", "NEGATIVE"}, true},
      {"  Steers ", {"STEERS", "NEGATIVE"}, true},
      {"Heifers", {"HEIFERS"}, true},
      {"Bulls", {"BULLS"}, true},
      {"Mixed", {"STEERBULL", "BULLS", "MIXED"}, true},
      {"steers", {"STEERS", "NEGATIVE"}, true},
      {"Steer", {"STEERS", "STEERBULL", "HALF", "HEIFERS", "BULLS", "MIXED", "NONE", "NEGATIVE"}, false},
  };
  for (const Case& c : cases) {
    bool ran = false;
    EXPECT_EQ(kept(lots, &gender_filter, &Criteria::gender, c.text, &ran), c.kept) << c.text;
    EXPECT_EQ(ran, c.names_a_choice) << c.text;
  }
}

TEST_F(LotFiltersTest, InWeightBandsIncludeTheirLowerBound) {
  const float weights[] = {0, 499.9f, 500, 650, 999.9f, 1000, 1500};
  std::vector<LotRecord> lots;
  for (float w : weights) {
    // Each lot is named for its weight times ten, truncated, so 499.9 appears as "4999" and 0 as
    // "0".
    lots.push_back(closed_lot(std::to_string(static_cast<int>(w * 10))));
    lots.back().in_weight = w;
  }
  struct Case {
    const char* text;
    Names kept;
  };
  // Bands run from their lower bound up to the next band's: "500" keeps 500 but not 499.9, and
  // "600" keeps 650, so "700" keeps nothing. "450" names no band, so every lot is kept.
  const Case cases[] = {{"400", {"0", "4999"}}, {"500", {"5000"}},  {"600", {"6500"}},  {"700", {}},
                        {"900", {"9999"}},      {"1000", {"10000", "15000"}},
                        {"450", {"0", "4999", "5000", "6500", "9999", "10000", "15000"}}};
  for (const Case& c : cases) {
    bool ran = false;
    EXPECT_EQ(kept(lots, &in_weight_filter, &Criteria::in_weight, c.text, &ran), c.kept) << c.text;
  }
}

// "400" has no lower bound and "1000" no upper one: even an infinite
// in-weight belongs to its open-ended class.
TEST_F(LotFiltersTest, OpenEndedBandsHaveNoBoundAtAll) {
  std::vector<LotRecord> lots = {closed_lot("HIGH"), closed_lot("LOW")};
  lots[0].in_weight = std::numeric_limits<float>::infinity();
  lots[1].in_weight = -std::numeric_limits<float>::infinity();
  bool ran = false;
  EXPECT_EQ(kept(lots, &in_weight_filter, &Criteria::in_weight, "1000", &ran), Names{"HIGH"});
  EXPECT_EQ(kept(lots, &in_weight_filter, &Criteria::in_weight, "400", &ran), Names{"LOW"});
  // An infinite weight falls in no closed band.
  EXPECT_EQ(kept(lots, &in_weight_filter, &Criteria::in_weight, "900", &ran), Names{});
}

// Only the first two characters of the start date are compared with the month's two-digit number,
// so "3/01/2004" and " 3/01/2004" never match March. "Sept" names no month, so nothing is
// excluded.
TEST_F(LotFiltersTest, MonthComparesTheFirstTwoCharacters) {
  const std::vector<LotRecord> lots = {closed_lot("MARCH", "03/01/2004"), closed_lot("SLASH", "3/01/2004 "),
                                       closed_lot("SPACE", " 3/01/2004"), closed_lot("DEC", "12/01/2004")};
  bool ran = false;
  EXPECT_EQ(kept(lots, &month_filter, &Criteria::month_started, "March", &ran), Names{"MARCH"});
  EXPECT_EQ(kept(lots, &month_filter, &Criteria::month_started, "December", &ran), Names{"DEC"});
  EXPECT_EQ(kept(lots, &month_filter, &Criteria::month_started, "Sept", &ran), (Names{"MARCH", "SLASH", "SPACE", "DEC"}));
}

TEST_F(LotFiltersTest, BlankCriteriaRunNoPassAndReadNothing) {
  const std::vector<LotRecord> lots = {herd("A", 1, 0, 0), herd("B", 0, 1, 0)};
  const std::pair<Filter, std::string Criteria::*> filters[] = {
      {&origin_filter, &Criteria::origin},          {&age_started_filter, &Criteria::age_started},
      {&breed_type_filter, &Criteria::breed_type},  {&gender_filter, &Criteria::gender},
      {&in_weight_filter, &Criteria::in_weight},    {&month_filter, &Criteria::month_started}};
  for (const auto& [filter, field] : filters) {
    // Starts true so that a blank criterion is shown to set `ran` false.
    bool ran = true;
    EXPECT_EQ(kept(lots, filter, field, "   ", &ran), (Names{"A", "B"}));
    EXPECT_FALSE(ran);
  }
  // A zero read count shows that blank criteria open no lot record.
  EXPECT_EQ(fs_.reads_of(kLotFileName), 0);
}

TEST_F(LotFiltersTest, ExcludedSlotsAreNotReadAgain) {
  record_writer::write_records(dir_.path() / kLotFileName,
                              std::vector<LotRecord>{herd("A", 1, 0, 0), herd("B", 0, 1, 0), herd("C", 0, 1, 0)});
  RecordFile file;
  ASSERT_TRUE(RecordFile::open(fs_, dir_.path() / kLotFileName, kLotRecordLength, &file).ok());
  // Built by hand with only slot 2 (B) included and `included` at 1; the empty slots 1 and 3 stand
  // for already excluded lots.
  LotList list{{"", "", "B           ", ""}, 1};
  bool ran = false;
  ASSERT_TRUE(gender_filter(file, parse_criteria(criteria_with(&Criteria::gender, "Steers")), &list, &ran).ok());
  // Only B's record is read; the empty slots are skipped without touching the file.
  EXPECT_EQ(fs_.reads_of(kLotFileName), 1);
  // B has only heifers, so Steers excludes it and the count drops to 0.
  EXPECT_EQ(list.included, 0);
}

}  // namespace
}  // namespace closeout
