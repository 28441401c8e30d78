// The sample operation decodes with the record lengths of its files and its
// figures are those of a plausible feedlot.

#include "tools/sample_operation.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "records/data_path.h"
#include "records/directory_list.h"
#include "records/facility_record.h"
#include "records/feed_record.h"
#include "records/lot_record.h"
#include "records/market_record.h"
#include "records/operator_record.h"
#include "records/ration_record.h"
#include "records/record_file.h"
#include "records/text.h"
#include "records/treatment_record.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

// Record length of each data file the sample writes. Vet and medicine share the treatment length,
// and each file must hold a whole number of records.
const std::map<std::string, std::size_t> kRecordLengths = {
    {kLotFileName, kLotRecordLength},       {kFacilityFileName, kFacilityRecordLength},
    {kRationFileName, kRationRecordLength}, {kFeedFileName, kFeedRecordLength},
    {kVetFileName, kTreatmentRecordLength}, {kMedicineFileName, kTreatmentRecordLength},
    {kMarketFileName, kMarketRecordLength},
};

// Every whole record of a file, decoded.
template <typename Decode>
auto read_all(const std::filesystem::path& file, std::size_t length, Decode decode) {
  // Uses expectations, not assertions, so a file that fails to open or ends in a partial record is
  // reported, yet the function still returns what it managed to decode.
  RecordFile records;
  EXPECT_TRUE(RecordFile::open(real_file_system(), file, length, &records).ok()) << file;
  EXPECT_EQ(records.length() % length, 0u) << file;
  // The element type is whatever decode returns, so one template serves every record kind.
  std::vector<decltype(decode(ByteView()))> out;
  std::vector<std::uint8_t> buffer;
  ByteView view;
  // Record numbers start at 1, and a trailing partial record is never read.
  for (std::uint64_t r = 1; r <= records.whole_records(); ++r) {
    EXPECT_TRUE(records.read(r, &buffer, &view).ok());
    out.push_back(decode(view));
  }
  return out;
}

class SampleOperationTest : public ::testing::Test {
 protected:
  // Writes the sample once for the whole suite into a shared temporary drive. Tests only read it;
  // IsTheSameEveryTime writes its second copy to a separate TempDir.
  static void SetUpTestSuite() {
    drive_ = new test_support::TempDir;
    sample::write_sample_operation(drive_->path());
  }
  // Deleting the TempDir removes the folder and everything in it.
  static void TearDownTestSuite() { delete drive_; }

  // The folder a directory text resolves to with the sample as drive C.
  static std::filesystem::path folder(std::string_view text) {
    // Only drive C is mapped, to the temporary folder, so a text such as C:\PEN2 resolves under
    // it.
    DriveMap drives;
    drives.set('C', drive_->path());
    CurrentDirectory out;
    const Status status =
        resolve_directory(real_file_system(), text, process_current_directory(), drives, &out);
    EXPECT_TRUE(status.ok()) << status.message();
    return out.path;
  }
  static std::filesystem::path file(std::string_view directory, const char* name) {
    return find_data_file(real_file_system(), folder(directory), name);
  }

  static inline test_support::TempDir* drive_ = nullptr;
};

// The texts are upper case, but the sample's third folder is written as Pen3, so resolving them
// must match folder names regardless of case.
const char* const kDirectories[] = {"C:\\DEREZEZ", "C:\\PEN2", "C:\\PEN3"};

TEST_F(SampleOperationTest, EveryDataFileHoldsWholeRecordsUnderAnyCase) {
  for (const char* directory : kDirectories) {
    for (const auto& [name, length] : kRecordLengths) {
      const std::filesystem::path path = file(directory, name.c_str());
      ASSERT_TRUE(std::filesystem::exists(path)) << path;
      const auto size = std::filesystem::file_size(path);
      EXPECT_GT(size, 0u) << path;
      EXPECT_EQ(size % length, 0u) << path;
    }
  }
  // The lookup must return the name as stored in PEN3, LOTFILE.YBX.
  EXPECT_EQ(file("C:\\PEN3", kLotFileName).filename(), "LOTFILE.YBX");
}

TEST_F(SampleOperationTest, LotsArePlausible) {
  std::set<std::string> years, ages;
  std::set<float> breeds;
  int lots = 0, open = 0, steers = 0, heifers = 0, mixed = 0;
  for (const char* directory : kDirectories) {
    for (const LotRecord& lot : read_all(file(directory, kLotFileName), kLotRecordLength, decode_lot)) {
      ++lots;
      SCOPED_TRACE(lot.lot_name);
      // Start dates have the form MM/DD/YYYY, so the characters from index 6 on are the year; ten
      // distinct years are required below.
      years.insert(lot.start_date.substr(6));
      ages.insert(lot.age_code);
      breeds.insert(lot.breed_factor);
      EXPECT_EQ(lot.start_date[2], '/');
      EXPECT_GE(lot.head_in, 60);
      EXPECT_LE(lot.head_in, 250);
      EXPECT_GE(lot.in_weight, 400.f);
      EXPECT_LE(lot.in_weight, 1100.f);
      // The steer, heifer and bull counts must add up exactly to head in.
      EXPECT_EQ(lot.steer_count + lot.heifer_count + lot.bull_count, static_cast<float>(lot.head_in));
      steers += lot.steer_count > 0 && lot.heifer_count == 0 && lot.bull_count == 0;
      heifers += lot.heifer_count > 0 && lot.steer_count == 0 && lot.bull_count == 0;
      mixed += lot.steer_count > 0 && lot.heifer_count > 0;
      // purchase_cost is in ten-thousandths of a dollar: 1,000,000,000 is $100,000, which over 100
      // head is $1,000 per head, inside the 500 to 2,500 range.
      const double purchase_per_head = lot.purchase_cost / 10000.0 / lot.head_in;
      EXPECT_GT(purchase_per_head, 500);
      EXPECT_LT(purchase_per_head, 2500);
      // Any nonzero closing figure marks a lot still on feed; such lots get only the purchase
      // checks.
      if (lot.closing_figure_1 + lot.closing_figure_3 + lot.closing_figure_2 != 0.f) {
        ++open;
        continue;
      }
      const float head_sold = lot.sold_count_1 + lot.sold_count_2;
      // Days on feed is head-days over head in: 15,000 over 100 head gives 150 days.
      const double days = static_cast<double>(lot.head_days) / lot.head_in;
      EXPECT_GE(days, 110);
      EXPECT_LE(days, 250);
      // ADG divides gain by head sold, not head in: 36,000 lb over 100 head sold and 150 days
      // gives 2.4.
      const double adg = lot.gain / head_sold / days;
      EXPECT_GE(adg, 2.4);
      EXPECT_LE(adg, 3.9);
      EXPECT_GT(lot.income, lot.purchase_cost / 2);
      // Dry matter per pound of gain (feed to gain): 216,000 / 36,000 = 6, inside the 5 to 7.5
      // range.
      EXPECT_GT(lot.feed_dry_matter / lot.gain, 5.f);
      EXPECT_LT(lot.feed_dry_matter / lot.gain, 7.5f);
    }
  }
  EXPECT_GE(lots, 250);
  EXPECT_LE(lots, 400);
  EXPECT_GE(open, 5);
  // At least five lots are open, but fewer than a tenth of all lots.
  EXPECT_LT(open, lots / 10);
  EXPECT_GT(steers, 0);
  EXPECT_GT(heifers, 0);
  EXPECT_GT(mixed, 0);
  EXPECT_EQ(years.size(), 10u);
  EXPECT_EQ(ages, (std::set<std::string>{"c", "y", "l", "m"}));
  EXPECT_EQ(breeds, (std::set<float>{1.f, 1.1f, 1.2f, 0.95f}));
}

// Facility names are matched after trimming spaces and lowering case in CP1252. other_case counts
// lots whose facility name differs from the stored one only in case.
TEST_F(SampleOperationTest, FacilitiesCoverEveryTypeAndSomeLotsNameThemInAnotherCase) {
  std::set<float> factors;
  int other_case = 0;
  for (const char* directory : kDirectories) {
    std::map<std::string, std::string> by_lower_name;  // lower-case name -> name as stored
    for (const FacilityRecord& f : read_all(file(directory, kFacilityFileName), kFacilityRecordLength,
                                            decode_facility)) {
      factors.insert(f.facility_factor);
      // If two stored names lower to the same key, the later one replaces the earlier.
      by_lower_name[to_lower_cp1252(trim_spaces(f.facility_name))] = std::string(trim_spaces(f.facility_name));
    }
    for (const LotRecord& lot : read_all(file(directory, kLotFileName), kLotRecordLength, decode_lot)) {
      const std::string name(trim_spaces(lot.facility_name));
      const auto it = by_lower_name.find(to_lower_cp1252(name));
      ASSERT_NE(it, by_lower_name.end()) << name;
      other_case += it->second != name;
    }
  }
  EXPECT_EQ(factors, (std::set<float>{0.97f, 0.99f, 1.f, 0.9f}));
  EXPECT_GT(other_case, 0);
}

TEST_F(SampleOperationTest, FeedTreatmentAndMarketRecordsBelongToLots) {
  for (const char* directory : kDirectories) {
    SCOPED_TRACE(directory);
    std::set<std::string> lot_names;
    for (const LotRecord& lot : read_all(file(directory, kLotFileName), kLotRecordLength, decode_lot)) {
      lot_names.insert(std::string(trim_spaces(lot.lot_name)));
    }
    const auto rations = read_all(file(directory, kRationFileName), kRationRecordLength, decode_ration);
    ASSERT_FALSE(rations.empty());
    // The feed name is padded with spaces to its field width.
    EXPECT_EQ(rations[0].feed_name, "corn        ");
    EXPECT_EQ(rations[0].pound_factor, 56.f);

    int issued = 0, padded = 0;
    const auto feeds = read_all(file(directory, kFeedFileName), kFeedRecordLength, decode_feed);
    for (const FeedRecord& feed : feeds) {
      EXPECT_TRUE(lot_names.count(std::string(trim_spaces(feed.lot_name)))) << feed.lot_name;
      // An issue has both amount and cost beginning with a minus sign; more than nine tenths of
      // the records must.
      issued += feed.fed_amount[0] == '-' && feed.fed_cost[0] == '-';
      // Some lot names start with a space, so every lookup below has to trim before matching.
      padded += feed.lot_name[0] == ' ';
    }
    EXPECT_GT(issued, static_cast<int>(feeds.size()) * 9 / 10);
    EXPECT_GT(padded, 0);

    for (const char* name : {kVetFileName, kMedicineFileName}) {
      for (const TreatmentRecord& t : read_all(file(directory, name), kTreatmentRecordLength, decode_treatment)) {
        EXPECT_TRUE(lot_names.count(std::string(trim_spaces(t.lot_name)))) << t.lot_name;
        EXPECT_GT(t.treatment_cost, 0);
      }
    }
    int graded = 0;
    for (const MarketRecord& sale : read_all(file(directory, kMarketFileName), kMarketRecordLength, decode_market)) {
      EXPECT_TRUE(lot_names.count(std::string(trim_spaces(sale.lot_name)))) << sale.lot_name;
      EXPECT_GT(sale.sale_weight_per_head, 950.f);
      EXPECT_LT(sale.sale_weight_per_head, 1800.f);
      // A dressing fraction of zero or below marks an ungraded sale, which skips the grade checks.
      if (sale.dressing_fraction <= 0.f) continue;
      ++graded;
      EXPECT_GE(sale.dressing_fraction, 0.60f);
      EXPECT_LE(sale.dressing_fraction, 0.66f);
      int quality = 0;
      for (std::int16_t count : sale.quality_grade_count) quality += count;
      // Quality grade counts must sum to the three sale head counts; grades 10, 20, 30 and 8 need
      // 68 head sold.
      EXPECT_EQ(static_cast<float>(quality),
                sale.sale_head_count[0] + sale.sale_head_count[1] + sale.sale_head_count[2]);
    }
    EXPECT_GT(graded, 0);
  }
}

// DEREZEZ, the default directory, holds the operator file and the directory list, whose first two
// boxes name the other two directories.
TEST_F(SampleOperationTest, DefaultDirectoryHasOperatorAndDirectoryList) {
  const auto operators = read_all(file("C:\\DEREZEZ", kOperatorFileName), kOperatorRecordLength, decode_operator);
  ASSERT_EQ(operators.size(), 1u);
  EXPECT_EQ(trim_spaces(operators[0].operator_name), "Prairie Creek Feedyard");
  DirectoryBoxes boxes;
  ASSERT_TRUE(load_directory_list(real_file_system(), file("C:\\DEREZEZ", kDirectoryListFileName), &boxes).ok());
  EXPECT_EQ(trim_spaces(boxes[0]), "C:\\PEN2");
  EXPECT_EQ(trim_spaces(boxes[1]), "C:\\PEN3");
}

// Writing the sample again into a fresh folder must give byte-identical files, so nothing in it
// changes between runs.
TEST_F(SampleOperationTest, IsTheSameEveryTime) {
  test_support::TempDir again;
  sample::write_sample_operation(again.path());
  // Compares each file of the first copy with the file of the same name in the second copy.
  for (const char* folder : {"DEREZEZ", "PEN2", "Pen3"}) {
    for (const auto& entry : std::filesystem::directory_iterator(drive_->path() / folder)) {
      EXPECT_EQ(record_writer::read_bytes(entry.path()),
                record_writer::read_bytes(again.path() / folder / entry.path().filename()))
          << entry.path();
    }
  }
}

}  // namespace
}  // namespace closeout
