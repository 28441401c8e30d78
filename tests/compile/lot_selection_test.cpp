/*
 * Tests first_selection, which reads the lot file and includes the closed lots started within a
 * year range, and the selection filters that then narrow that list. Those filters take the
 * criterion text directly, some together with SelectionChoices. Each run writes lots to a
 * temporary directory and opens them through the real file system. select then rebuilds the list,
 * and included() reports the trimmed names of the non-empty slots. choose_facility_factor turns
 * exact facility texts into a factor and empties any other text, flagging that it did so.
 */
#include "compile/lot_selection.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/data_directory_writer.h"
#include "records/facility_record.h"
#include "records/lot_record.h"
#include "records/text.h"
#include "support/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using testing::closed_lot;

class LotSelectionTest : public ::testing::Test {
 protected:
  // Writes the lots, opens the lot file and runs the first selection over
  // the years 2000 to 2010.
  void select(const std::vector<LotRecord>& lots, YearRange years = {"2000", "2010"}) {
    // Rewrites and reopens the file on each call; tests that call select again before another
    // filter expect a fresh list.
    test_support::write_records(dir_.path() / kLotFileName, lots);
    ASSERT_TRUE(RecordFile::open(real_file_system(), dir_.path() / kLotFileName, kLotRecordLength, &lot_file_).ok());
    ASSERT_TRUE(first_selection(lot_file_, years, &lots_).ok());
  }
  void open_facilities(const std::vector<FacilityRecord>& facilities) {
    test_support::write_records(dir_.path() / kFacilityFileName, facilities);
    ASSERT_TRUE(RecordFile::open(real_file_system(), dir_.path() / kFacilityFileName, kFacilityRecordLength,
                                 &facility_file_).ok());
  }
  std::vector<std::string> included() const {
    std::vector<std::string> names;
    for (const std::string& slot : lots_.slots) {
      if (!slot.empty()) names.emplace_back(trim_spaces(slot));
    }
    return names;
  }

  // All files are written into this temporary directory.
  test_support::TempDir dir_;
  RecordFile lot_file_;
  RecordFile facility_file_;
  // Slot list filled by first_selection and narrowed by the filters.
  LotList lots_;
};

using Names = std::vector<std::string>;

TEST_F(LotSelectionTest, FirstSelectionTakesClosedLotsStartedInTheYearRange) {
  LotRecord early = closed_lot("EARLY", "12/31/1999");
  LotRecord first = closed_lot("FIRST", "01/01/2000");
  LotRecord last = closed_lot("LAST", "06/01/2010");
  LotRecord late = closed_lot("LATE", "01/01/2011");
  LotRecord blank_date = closed_lot("BLANKDATE", "");
  LotRecord open = closed_lot("OPEN", "05/05/2005");
  // A non-zero closing sum marks the lot as open, so OPEN is excluded.
  open.closing_figure_2 = 0.5f;
  LotRecord balanced = closed_lot("BALANCED", "05/05/2005");
  // The closing figures sum to zero here (5 + -5), so BALANCED counts as closed and is kept.
  balanced.closing_figure_1 = 5;
  balanced.closing_figure_2 = -5;
  LotRecord nameless = closed_lot("", "05/05/2005");
  select({early, first, last, late, blank_date, open, balanced, nameless});
  // The nameless lot still fills its slot with 12 spaces, which is non-empty, so it is kept and
  // appears as "".
  EXPECT_EQ(included(), (Names{"FIRST", "LAST", "BALANCED", ""}));
  EXPECT_EQ(lots_.included, 4);
  // Excluded lots keep their slot but leave it empty, so there are 8 record slots plus slot 0.
  EXPECT_EQ(lots_.slots.size(), 9u);  // slot 0 is never used
  EXPECT_EQ(lots_.slots[2], "FIRST       ");  // as stored, 12 characters
}

TEST_F(LotSelectionTest, YearsCompareAsTexts) {
  // With the range 2000 to 2000, only the 2000 start is kept.
  select({closed_lot("A", "01/01/1999"), closed_lot("B", "01/01/2000")}, {"2000", "2000"});
  EXPECT_EQ(included(), Names{"B"});
}

TEST_F(LotSelectionTest, PartialLastRecordIsNotRead) {
  test_support::write_records(dir_.path() / kLotFileName, std::vector<LotRecord>{closed_lot("ONE"), closed_lot("TWO")});
  std::vector<std::uint8_t> half = test_support::encode_record(closed_lot("THREE"));
  // Trailing bytes shorter than one record are ignored, not treated as a failure.
  half.resize(540);  // 2.6 records
  test_support::append_bytes(dir_.path() / kLotFileName, half);
  ASSERT_TRUE(RecordFile::open(real_file_system(), dir_.path() / kLotFileName, kLotRecordLength, &lot_file_).ok());
  ASSERT_TRUE(first_selection(lot_file_, {"2000", "2010"}, &lots_).ok());
  EXPECT_EQ(included(), (Names{"ONE", "TWO"}));
}

TEST_F(LotSelectionTest, ClosingSumThatIsNotFiniteIsAFault) {
  LotRecord lot = closed_lot("HUGE");
  lot.closing_figure_1 = 3e38f;
  lot.closing_figure_3 = 3e38f;  // the double sum is finite but no float holds it
  test_support::write_records(dir_.path() / kLotFileName, std::vector<LotRecord>{lot});
  ASSERT_TRUE(RecordFile::open(real_file_system(), dir_.path() / kLotFileName, kLotRecordLength, &lot_file_).ok());
  // The selection stops with out_of_range rather than deciding whether the lot is open or closed.
  EXPECT_EQ(first_selection(lot_file_, {"2000", "2010"}, &lots_).code(), Status::Code::out_of_range);
}

TEST(FacilityFactorTest, ExactTextsSetTheFactorAndOthersEmptyTheBox) {
  struct Case {
    const char* text;
    bool known;
    float factor;
  };
  // Unlike parse_criteria, only the exact text is known here: a change of case or any padding
  // empties the box.
  const Case cases[] = {{"Open Lot", true, 0.97f},  {"Windbreak", true, 0.99f}, {"Shelter", true, 1.0f},
                        {"Confinement", true, 0.9f}, {"open lot", false, 0},    {" Shelter", false, 0},
                        {"Shelter ", false, 0},      {"Barn", false, 0}};
  for (const Case& c : cases) {
    SelectionChoices choices;
    choices.facility_text = c.text;
    choose_facility_factor(&choices);
    EXPECT_EQ(choices.facility_text, c.known ? c.text : "") << c.text;
    // The flag tells the caller that the text it showed was cleared.
    EXPECT_EQ(choices.facility_text_emptied, !c.known) << c.text;
    if (c.known) {
      EXPECT_EQ(choices.facility_factor, c.factor) << c.text;
    }
  }
  SelectionChoices blank;
  choose_facility_factor(&blank);
  EXPECT_FALSE(blank.facility_text_emptied);  // already empty: nothing to tell the window
}

TEST_F(LotSelectionTest, OriginMatchesTrimmedIgnoringCase) {
  LotRecord texas = closed_lot("TX");
  texas.origin = "TEXAS";
  LotRecord texas_ranch = closed_lot("TXR");
  texas_ranch.origin = "TEXAS RANCH";
  LotRecord accented = closed_lot("ACC");
  accented.origin = "\xC9TAT";  // Windows-1252 upper-case E acute
  select({texas, texas_ranch, accented});
  bool ran = false;
  ASSERT_TRUE(origin_filter(lot_file_, "  tExas ", &lots_, &ran).ok());
  EXPECT_TRUE(ran);
  EXPECT_EQ(included(), Names{"TX"});

  select({texas, texas_ranch, accented});
  ASSERT_TRUE(origin_filter(lot_file_, "\xC3\xA9tat", &lots_, &ran).ok());  // typed as UTF-8 "état"
  EXPECT_EQ(included(), Names{"ACC"});

  select({texas, texas_ranch});
  // Blank text runs no pass and leaves all lots included.
  ASSERT_TRUE(origin_filter(lot_file_, "   ", &lots_, &ran).ok());
  EXPECT_FALSE(ran);
  EXPECT_EQ(lots_.included, 2);
}

TEST_F(LotSelectionTest, FacilityFilterFirstMatchingRecordDecides) {
  LotRecord windy = closed_lot("WINDY");
  windy.facility_name = "north pen";
  LotRecord open = closed_lot("OPEN");
  open.facility_name = "  South  ";
  LotRecord unknown = closed_lot("UNKNOWN");
  unknown.facility_name = "EAST";
  select({windy, open, unknown});
  FacilityRecord north{"NORTH PEN", 0.99f};
  FacilityRecord south{"south", 0.97f};
  FacilityRecord south_again{"SOUTH", 0.99f};  // a later record of the same name does not decide
  open_facilities({north, south, south_again});
  SelectionChoices choices;
  choices.facility_text = "Open Lot";
  // The filter reads the factor that choose_facility_factor stored, so this call must come first.
  choose_facility_factor(&choices);
  bool ran = false;
  ASSERT_TRUE(facility_filter(lot_file_, facility_file_, choices, &lots_, &ran).ok());
  EXPECT_TRUE(ran);
  EXPECT_EQ(included(), (Names{"OPEN", "UNKNOWN"}));
}

TEST_F(LotSelectionTest, FacilityFilterWithoutFacilityFileExcludesNothing) {
  LotRecord lot = closed_lot("A");
  lot.facility_name = "NORTH";
  select({lot});
  SelectionChoices choices;
  choices.facility_text = "Shelter";
  choose_facility_factor(&choices);
  RecordFile missing;
  ASSERT_TRUE(RecordFile::open(real_file_system(), dir_.path() / kFacilityFileName, kFacilityRecordLength, &missing).ok());
  bool ran = false;
  // A facility file with no records lets the pass run without excluding anything.
  ASSERT_TRUE(facility_filter(lot_file_, missing, choices, &lots_, &ran).ok());
  EXPECT_TRUE(ran);
  EXPECT_EQ(lots_.included, 1);
}

TEST_F(LotSelectionTest, AgeStartedComparesCodesCaseSensitively) {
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
  // Here lower-case "yearling" is not a known choice and keeps only BLANK, the same as "Unknown";
  // " Calves " is still trimmed to a match.
  const Case cases[] = {{"Yearling", {"Y"}},     {" Calves ", {"C"}},    {"Mature", {}},
                        {"yearling", {"BLANK"}}, {"Unknown", {"BLANK"}}};
  for (const Case& c : cases) {
    select({yearling, upper, calf, blank});
    SelectionChoices choices;
    bool ran = false;
    // The filter is handed the choices as well as the text.
    ASSERT_TRUE(age_started_filter(lot_file_, c.text, &choices, &lots_, &ran).ok());
    EXPECT_TRUE(ran);
    EXPECT_EQ(included(), c.kept) << c.text;
  }
}

TEST_F(LotSelectionTest, BreedTypeComparesFactorsAsSevenDigitTexts) {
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
  // Padding is trimmed but case is not ignored here: "brahma x" keeps nothing, while " Brahma x "
  // keeps BRAHMA.
  const Case cases[] = {{"Beef", {"BEEF"}},           {"Beef x Dairy", {"CROSS"}}, {"Dairy", {"DAIRY"}},
                        {" Brahma x ", {"BRAHMA"}},   {"brahma x", {}},            {"Angus", {}}};
  for (const Case& c : cases) {
    select(lots);
    SelectionChoices choices;
    bool ran = false;
    ASSERT_TRUE(breed_type_filter(lot_file_, c.text, &choices, &lots_, &ran).ok());
    EXPECT_TRUE(ran);
    EXPECT_EQ(included(), c.kept) << c.text;
  }
}

}  // namespace
}  // namespace closeout
