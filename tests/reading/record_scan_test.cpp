// Reading a data file in large reads (RecordScan) and from memory after one
// read (load_data_file) against reading it record by record (RecordFile):
// the same records, the same partial records left unread, the same failures
// at the same records.

#include "reading/record_scan.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reading/data_files.h"
#include "reading/loaded_data_file.h"
#include "records/feed_record.h"
#include "support/faulty_file_system.h"
#include "tools/record_writer/record_writer.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using test_support::FaultyFileSystem;

constexpr std::size_t kLength = kFeedRecordLength;
const std::uint64_t kPerRead = RecordScan::records_per_read(kLength);

class RecordScanTest : public ::testing::Test {
 protected:
  // `records` feed records, each telling its number, then `extra` bytes of
  // a partial record.
  void write_feed_file(std::uint64_t records, std::size_t extra = 0) {
    std::vector<FeedRecord> feeds;
    for (std::uint64_t k = 1; k <= records; ++k) feeds.push_back(FeedRecord{"corn", std::to_string(k), "", "L"});
    record_writer::write_records(dir_.path() / kFeedFileName, feeds);
    record_writer::append_bytes(dir_.path() / kFeedFileName, std::vector<std::uint8_t>(extra, '9'));
  }

  // The fed amounts of the records the scan visits, and its status.
  Status scan(const FileSystem& fs, std::vector<std::string>* amounts, std::uint64_t* failed = nullptr,
              std::uint64_t first = 1, std::uint64_t last = 0) {
    RecordScan file;
    Status status = RecordScan::open(fs, dir_.path(), kFeedFileName, kLength, &file);
    if (!status.ok()) return status;
    return file.for_each_chunk(
        first, last == 0 ? file.whole_records() : last,
        [&](const RecordChunk& chunk) {
          for (std::size_t i = 0; i < chunk.count(); ++i) {
            const std::string amount = decode_feed(ByteView(chunk.record(i))).fed_amount;
            amounts->push_back(amount.substr(0, amount.find(' ')));
            EXPECT_EQ(amounts->back(), std::to_string(chunk.first() + i));
          }
        },
        failed);
  }

  test_support::TempDir dir_;
};

std::vector<std::string> numbers(std::uint64_t first, std::uint64_t last) {
  std::vector<std::string> out;
  for (std::uint64_t k = first; k <= last; ++k) out.push_back(std::to_string(k));
  return out;
}

TEST_F(RecordScanTest, VisitsEveryWholeRecordInOrderAcrossReads) {
  const std::uint64_t records = 3 * kPerRead + 17;  // a little over three reads
  write_feed_file(records, kLength - 1);
  FaultyFileSystem fs;
  std::vector<std::string> amounts;
  ASSERT_TRUE(scan(fs, &amounts).ok());
  EXPECT_EQ(amounts, numbers(1, records));
  EXPECT_EQ(fs.reads_of(kFeedFileName), 4);

  amounts.clear();
  ASSERT_TRUE(scan(fs, &amounts, nullptr, 1000, 2 * kPerRead + 5).ok());  // a part of the file
  EXPECT_EQ(amounts, numbers(1000, 2 * kPerRead + 5));
}

TEST_F(RecordScanTest, AMissingFileScansAsEmpty) {
  std::vector<std::string> amounts;
  EXPECT_TRUE(scan(real_file_system(), &amounts).ok());
  EXPECT_TRUE(amounts.empty());
}

// A file unreadable from some byte on: the records before the one holding
// that byte are visited, and the scan fails at that record, as reading
// record by record fails there.
TEST_F(RecordScanTest, FailsAtTheRecordWhoseOwnReadFails) {
  write_feed_file(3 * kPerRead);
  for (std::uint64_t offset : {std::uint64_t{0}, 95 * kLength + 40, kPerRead * kLength, (3 * kPerRead - 1) * kLength + 95}) {
    SCOPED_TRACE(offset);
    FaultyFileSystem fs;
    fs.fail_read(kFeedFileName, offset);
    std::vector<std::string> amounts;
    std::uint64_t failed = 0;
    const Status status = scan(fs, &amounts, &failed);
    EXPECT_EQ(status.code(), Status::Code::io_error);
    EXPECT_EQ(failed, offset / kLength + 1);
    EXPECT_EQ(amounts, numbers(1, offset / kLength));
  }
}

// A read that fails once and then succeeds is not trusted: the scan fails at
// the first record of that read, and none of its records is visited.
TEST_F(RecordScanTest, AReadThatFailedOnceFailsTheScan) {
  write_feed_file(3 * kPerRead);
  FaultyFileSystem fs;
  fs.fail_nth_read(2);  // the second large read
  std::vector<std::string> amounts;
  std::uint64_t failed = 0;
  EXPECT_FALSE(scan(fs, &amounts, &failed).ok());
  EXPECT_EQ(failed, kPerRead + 1);
  EXPECT_EQ(amounts, numbers(1, kPerRead));
}

// The loaded file answers every read of a record as the file itself does,
// and reads the file only once, at the first read asked of it.
TEST_F(RecordScanTest, ALoadedFileReadsAsTheFileItself) {
  write_feed_file(2000, 50);
  FaultyFileSystem fs;
  RecordFile loaded;
  RecordFile file;
  ASSERT_TRUE(load_data_file(fs, dir_.path(), kFeedFileName, kLength, &loaded).ok());
  EXPECT_EQ(fs.reads_of(kFeedFileName), 0);
  ASSERT_TRUE(open_data_file(real_file_system(), dir_.path(), kFeedFileName, kLength, &file).ok());
  EXPECT_EQ(loaded.whole_records(), file.whole_records());
  EXPECT_EQ(loaded.record_count(), file.record_count());
  for (std::uint64_t r : {1, 2, 1365, 1366, 2000, 2001}) {  // 2001: the partial record
    FeedRecord from_memory;
    FeedRecord from_file;
    ASSERT_TRUE(read_record(loaded, r, &decode_feed, &from_memory).ok());
    ASSERT_TRUE(read_record(file, r, &decode_feed, &from_file).ok());
    EXPECT_EQ(from_memory.fed_amount, from_file.fed_amount) << r;
    EXPECT_EQ(from_memory.lot_name, from_file.lot_name) << r;
  }
  EXPECT_EQ(fs.reads_of(kFeedFileName), 1);
}

TEST_F(RecordScanTest, ALoadedFileFailsFromTheRecordThatCouldNotBeRead) {
  write_feed_file(2000);
  FaultyFileSystem fs;
  fs.fail_read(kFeedFileName, 1500 * kLength + 10);
  RecordFile loaded;
  ASSERT_TRUE(load_data_file(fs, dir_.path(), kFeedFileName, kLength, &loaded).ok());
  FeedRecord record;
  EXPECT_TRUE(read_record(loaded, 1, &decode_feed, &record).ok());
  EXPECT_TRUE(read_record(loaded, 1500, &decode_feed, &record).ok());
  EXPECT_EQ(read_record(loaded, 1501, &decode_feed, &record).code(), Status::Code::io_error);
  EXPECT_EQ(read_record(loaded, 2000, &decode_feed, &record).code(), Status::Code::io_error);
}

}  // namespace
}  // namespace closeout
