/*
 * Tests RecordFile, which opens a file through a file-system interface with a fixed record length.
 * It reports the file's length, its record count as a fraction and its count of whole records. It
 * reads a record by its 1-based number into a caller's buffer and hands back a ByteView of the
 * bytes read. A missing file opens as empty without being created, and a short last record reads
 * as the bytes that exist. Read and open faults injected by FaultyFileSystem come back as io_error
 * statuses that name the file.
 */
#include "records/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "records/lot_record.h"
#include "records/market_record.h"
#include "records/treatment_record.h"
#include "support/faulty_file_system.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using record_writer::dollars;
using record_writer::encode_record;
using record_writer::write_bytes;
using record_writer::write_records;

class RecordFileTest : public ::testing::Test {
 protected:
  // Every test works inside its own temporary directory; file() joins a name onto it.
  std::filesystem::path file(const char* name) const { return dir_.path() / name; }
  test_support::TempDir dir_;
};

TEST_F(RecordFileTest, RecordCountIsLengthOverRecordLengthAndLoopsReadWholeRecords) {
  struct Case {
    std::size_t length;
    std::size_t record_length;
    double count;
    std::uint64_t whole;
  };
  // record_count is the length divided by the record length as a fraction, so a partial record
  // shows: 2250 / 900 = 2.5. whole_records drops the fraction, giving 2, so a file under one
  // record long has 0 whole records.
  const Case cases[] = {
      {0, 900, 0.0, 0},        {899, 900, 899.0 / 900, 0}, {900, 900, 1.0, 1},
      {1799, 900, 1799.0 / 900, 1}, {2250, 900, 2.5, 2},   {1348, 674, 2.0, 2},
      {1000, 674, 1000.0 / 674, 1}, {1139, 570, 1139.0 / 570, 1},
  };
  for (const Case& c : cases) {
    // The same name is used each time: write_bytes replaces the previous case's file and a fresh
    // RecordFile opens it.
    write_bytes(file("data"), std::vector<std::uint8_t>(c.length, ' '));
    RecordFile records;
    ASSERT_TRUE(RecordFile::open(real_file_system(), file("data"), c.record_length, &records).ok());
    EXPECT_EQ(records.length(), c.length);
    EXPECT_DOUBLE_EQ(records.record_count(), c.count) << c.length << " / " << c.record_length;
    EXPECT_EQ(records.whole_records(), c.whole) << c.length << " / " << c.record_length;
  }
}

TEST_F(RecordFileTest, ReadsRecordsByNumber) {
  // Record 2 of a vet file starts at 94: its cost is the 8 bytes at file offset 135.
  write_records(file("veteri.nfv"), std::vector<TreatmentRecord>{{"A", dollars(1)}, {"B", dollars(2.5)}});
  RecordFile vet;
  ASSERT_TRUE(RecordFile::open(real_file_system(), file("veteri.nfv"), kTreatmentRecordLength, &vet).ok());
  ASSERT_EQ(vet.whole_records(), 2u);
  const std::vector<std::uint8_t> raw = record_writer::read_bytes(file("veteri.nfv"));
  EXPECT_EQ(raw[135], 0xA8);  // $2.50 = 25000 = 0x61A8, low byte first
  EXPECT_EQ(raw[136], 0x61);

  std::vector<std::uint8_t> buffer;
  ByteView record;
  // Records are numbered from 1, and reading 2 before 1 shows that reads need no particular order.
  ASSERT_TRUE(vet.read(2, &buffer, &record).ok());
  EXPECT_EQ(decode_treatment(record).lot_name, "B           ");
  EXPECT_EQ(decode_treatment(record).treatment_cost, 25000);
  ASSERT_TRUE(vet.read(1, &buffer, &record).ok());
  EXPECT_EQ(decode_treatment(record).treatment_cost, 10000);

  // A market file of 494 bytes: quality grade count 1 of record 2 is at file offset 323.
  MarketRecord second;
  second.quality_grade_count[0] = 17;
  write_records(file("market.ybx"), std::vector<MarketRecord>{MarketRecord{}, second});
  EXPECT_EQ(record_writer::read_bytes(file("market.ybx"))[323], 17);
}

TEST_F(RecordFileTest, MissingFileReadsAsEmptyAndIsNotCreated) {
  RecordFile lots;
  const Status status = RecordFile::open(real_file_system(), file("lotfile.ybx"), kLotRecordLength, &lots);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(lots.length(), 0u);
  EXPECT_EQ(lots.whole_records(), 0u);
  EXPECT_FALSE(std::filesystem::exists(file("lotfile.ybx")));
}

TEST_F(RecordFileTest, DirectoryInPlaceOfAFileIsAnErrorWithItsReason) {
  // A directory with the file's name is an error, unlike a missing file, which reads as empty.
  std::filesystem::create_directory(file("lotfile.ybx"));
  RecordFile lots;
  const Status status = RecordFile::open(real_file_system(), file("lotfile.ybx"), kLotRecordLength, &lots);
  EXPECT_EQ(status.code(), Status::Code::io_error);
  EXPECT_NE(status.message().find("lotfile.ybx"), std::string::npos) << status.message();
  EXPECT_NE(status.message().find("directory"), std::string::npos) << status.message();
}

TEST_F(RecordFileTest, RecordsBeyondTheEndOrCutShortReadAsBlank) {
  LotRecord lot;
  lot.lot_name = "WHOLE";
  lot.head_in = 100;
  std::vector<std::uint8_t> bytes = encode_record(lot);
  // The encoded lot fills exactly 900 bytes, so resizing appends ten X bytes that form the start
  // of record 2.
  bytes.resize(900 + 10, 'X');  // a whole record and 10 bytes of a second
  write_bytes(file("lotfile.ybx"), bytes);

  RecordFile lots;
  ASSERT_TRUE(RecordFile::open(real_file_system(), file("lotfile.ybx"), kLotRecordLength, &lots).ok());
  std::vector<std::uint8_t> buffer;
  ByteView record;

  ASSERT_TRUE(lots.read(2, &buffer, &record).ok());
  // Record 2 comes back as just the 10 bytes that exist, not padded to 900. The decoder fills in
  // the rest, giving six X characters of the name and a zero head count.
  EXPECT_EQ(record.size(), 10u);
  EXPECT_EQ(decode_lot(record).lot_name, "XXXXXX      ");
  EXPECT_EQ(decode_lot(record).head_in, 0);

  // Reading past the last byte is not an error: record 3 is simply empty.
  ASSERT_TRUE(lots.read(3, &buffer, &record).ok());
  EXPECT_EQ(record.size(), 0u);
  EXPECT_EQ(decode_lot(record).lot_name, std::string(12, ' '));

  // Record 0 is refused because numbering starts at 1. UINT64_MAX is refused as out of range, not
  // read as an empty record past the end.
  EXPECT_EQ(lots.read(0, &buffer, &record).code(), Status::Code::out_of_range);
  EXPECT_EQ(lots.read(UINT64_MAX, &buffer, &record).code(), Status::Code::out_of_range);

  // A RecordFile that was never opened behaves as an empty file.
  RecordFile empty;
  ASSERT_TRUE(empty.read(1, &buffer, &record).ok());
  EXPECT_EQ(record.size(), 0u);
}

TEST_F(RecordFileTest, ReadFailureComesBackWithItsReason) {
  write_records(file("lotfile.ybx"), std::vector<LotRecord>(3));
  test_support::FaultyFileSystem fs;
  fs.fail_read("lotfile.ybx", 900);  // record 1 reads, record 2 does not

  RecordFile lots;
  ASSERT_TRUE(RecordFile::open(fs, file("lotfile.ybx"), kLotRecordLength, &lots).ok());
  std::vector<std::uint8_t> buffer;
  ByteView record;
  EXPECT_TRUE(lots.read(1, &buffer, &record).ok());
  const Status failed = lots.read(2, &buffer, &record);
  EXPECT_EQ(failed.code(), Status::Code::io_error);
  EXPECT_NE(failed.message().find("lotfile.ybx"), std::string::npos);
  // A failed read leaves the view empty, so record 1's bytes are not handed back in place of
  // record 2.
  EXPECT_EQ(record.size(), 0u);

  // Opening can fail too. The same RecordFile object is reopened here, and the failure comes back
  // through the status.
  fs.fail_open("lotfile.ybx");
  EXPECT_EQ(RecordFile::open(fs, file("lotfile.ybx"), kLotRecordLength, &lots).code(),
            Status::Code::io_error);
}

TEST_F(RecordFileTest, ReadOnlyDirectoryIsReadAndLeftUnchanged) {
  const std::filesystem::path backup = dir_.make_dir("backup");
  LotRecord lot;
  lot.lot_name = "RO-1";
  write_records(backup / "lotfile.ybx", std::vector<LotRecord>{lot});
  using std::filesystem::perms;
  // The file becomes read-only, and the directory readable and searchable but not writable, so
  // open and read must not need write access.
  std::filesystem::permissions(backup / "lotfile.ybx", perms::owner_read | perms::group_read | perms::others_read);
  std::filesystem::permissions(backup, perms::owner_read | perms::owner_exec | perms::group_read |
                                           perms::group_exec | perms::others_read | perms::others_exec);

  RecordFile lots;
  ASSERT_TRUE(RecordFile::open(real_file_system(), backup / "lotfile.ybx", kLotRecordLength, &lots).ok());
  std::vector<std::uint8_t> buffer;
  ByteView record;
  ASSERT_TRUE(lots.read(1, &buffer, &record).ok());
  EXPECT_EQ(decode_lot(record).lot_name, "RO-1        ");

  RecordFile facilities;
  // 570 is the facility record length. The file does not exist, and in the read-only directory it
  // still opens as empty.
  EXPECT_TRUE(RecordFile::open(real_file_system(), backup / "facfile.ybx", 570, &facilities).ok());
  EXPECT_EQ(facilities.whole_records(), 0u);

  // Nothing was created, even where the permissions would not stop root.
  std::vector<std::string> names;
  ASSERT_TRUE(real_file_system().list(backup, &names).ok());
  EXPECT_EQ(names, std::vector<std::string>{"lotfile.ybx"});
}

}  // namespace
}  // namespace closeout
