/*
 * Tests the first selection over a lot file. Each test writes lot records with the record writer,
 * opens them as records of kLotRecordLength and runs first_selection with a year range into a
 * LotList. The fixture's helper does all three steps, and included() reads back the kept names in
 * record order. The cases cover start years, closing figures, years compared as text, a trailing
 * partial record, and a closing sum that no float can hold.
 */
#include "compile/first_selection.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/data_directory_writer.h"
#include "records/lot_record.h"
#include "records/text.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::closed_lot;

class FirstSelectionTest : public ::testing::Test {
 protected:
  // Writes the lots, opens the lot file and runs the first selection over
  // the years 2000 to 2010.
  void select(const std::vector<LotRecord>& lots, YearRange years = {"2000", "2010"}) {
    record_writer::write_records(dir_.path() / kLotFileName, lots);
    // ASSERT in this void helper ends only the helper, so a failed open or selection lets the
    // calling test run on with lots_ as it stands.
    ASSERT_TRUE(RecordFile::open(real_file_system(), dir_.path() / kLotFileName, kLotRecordLength, &lot_file_).ok());
    ASSERT_TRUE(first_selection(lot_file_, years, &lots_).ok());
  }
  // The slots hold one entry per record after slot 0, with an empty string where a lot was left
  // out. A kept lot keeps its stored name, so a nameless one comes back as "" after trimming.
  std::vector<std::string> included() const {
    std::vector<std::string> names;
    for (const std::string& slot : lots_.slots) {
      if (!slot.empty()) names.emplace_back(trim_spaces(slot));
    }
    return names;
  }

  test_support::TempDir dir_;
  RecordFile lot_file_;
  LotList lots_;
};

using Names = std::vector<std::string>;

TEST_F(FirstSelectionTest, FirstSelectionTakesClosedLotsStartedInTheYearRange) {
  LotRecord early = closed_lot("EARLY", "12/31/1999");
  LotRecord first = closed_lot("FIRST", "01/01/2000");
  LotRecord last = closed_lot("LAST", "06/01/2010");
  LotRecord late = closed_lot("LATE", "01/01/2011");
  LotRecord blank_date = closed_lot("BLANKDATE", "");
  LotRecord open = closed_lot("OPEN", "05/05/2005");
  // A lot whose closing figures sum to zero counts as closed: 0.5 keeps OPEN out, while 5 and -5
  // on BALANCED cancel.
  open.closing_figure_2 = 0.5f;
  LotRecord balanced = closed_lot("BALANCED", "05/05/2005");
  balanced.closing_figure_1 = 5;
  balanced.closing_figure_2 = -5;
  LotRecord nameless = closed_lot("", "05/05/2005");
  select({early, first, last, late, blank_date, open, balanced, nameless});
  EXPECT_EQ(included(), (Names{"FIRST", "LAST", "BALANCED", ""}));
  EXPECT_EQ(lots_.included, 4);
  EXPECT_EQ(lots_.slots.size(), 9u);  // slot 0 is never used
  EXPECT_EQ(lots_.slots[2], "FIRST       ");  // as stored, 12 characters
}

TEST_F(FirstSelectionTest, YearsCompareAsTexts) {
  select({closed_lot("A", "01/01/1999"), closed_lot("B", "01/01/2000")}, {"2000", "2000"});
  EXPECT_EQ(included(), Names{"B"});
}

TEST_F(FirstSelectionTest, PartialLastRecordIsNotRead) {
  record_writer::write_records(dir_.path() / kLotFileName, std::vector<LotRecord>{closed_lot("ONE"), closed_lot("TWO")});
  std::vector<std::uint8_t> half = record_writer::encode_record(closed_lot("THREE"));
  half.resize(540);  // 2.6 records
  record_writer::append_bytes(dir_.path() / kLotFileName, half);
  ASSERT_TRUE(RecordFile::open(real_file_system(), dir_.path() / kLotFileName, kLotRecordLength, &lot_file_).ok());
  ASSERT_TRUE(first_selection(lot_file_, {"2000", "2010"}, &lots_).ok());
  // Only the two lots written whole are expected; the appended bytes add none.
  EXPECT_EQ(included(), (Names{"ONE", "TWO"}));
}

TEST_F(FirstSelectionTest, ClosingSumThatIsNotFiniteIsAFault) {
  LotRecord lot = closed_lot("HUGE");
  lot.closing_figure_1 = 3e38f;
  lot.closing_figure_3 = 3e38f;  // the double sum is finite but no float holds it
  record_writer::write_records(dir_.path() / kLotFileName, std::vector<LotRecord>{lot});
  ASSERT_TRUE(RecordFile::open(real_file_system(), dir_.path() / kLotFileName, kLotRecordLength, &lot_file_).ok());
  EXPECT_EQ(first_selection(lot_file_, {"2000", "2010"}, &lots_).code(), Status::Code::out_of_range);
}

}  // namespace
}  // namespace closeout
