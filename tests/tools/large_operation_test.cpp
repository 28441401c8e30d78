// The large operation's feed issues in random lot order: the same records as
// day by day, in an order of their own that the seed fixes, the partial
// record of a copy cut short still last.

#include "tools/large_operation/yard_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "records/feed_record.h"
#include "support/temp_dir.h"

namespace closeout {
namespace {

using large_operation::YardShape;

std::string bytes_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> records_of(const std::string& bytes) {
  std::vector<std::string> records;
  for (std::size_t at = 0; at + kFeedRecordLength <= bytes.size(); at += kFeedRecordLength) {
    records.push_back(bytes.substr(at, kFeedRecordLength));
  }
  return records;
}

YardShape small_yard(bool random_order) {
  YardShape shape;
  shape.folder = random_order ? "SHUFFLED" : "DAYBYDAY";
  shape.first_year = shape.last_year = 2020;
  shape.lots_per_year = 12;
  shape.cut_short = true;
  shape.seed = 7;
  shape.feed_in_random_lot_order = random_order;
  return shape;
}

TEST(LargeOperationTest, FeedIssuesInRandomLotOrderAreTheSameRecordsShuffled) {
  test_support::TempDir drive;
  const auto day_by_day = large_operation::write_yard(drive.path(), small_yard(false));
  const auto shuffled = large_operation::write_yard(drive.path(), small_yard(true));
  EXPECT_EQ(shuffled.feed_issues, day_by_day.feed_issues);
  ASSERT_GT(day_by_day.feed_issues, 100u);

  const std::string ordered_bytes = bytes_of(drive.path() / "DAYBYDAY" / kFeedFileName);
  const std::string shuffled_bytes = bytes_of(drive.path() / "SHUFFLED" / kFeedFileName);
  ASSERT_EQ(shuffled_bytes.size(), ordered_bytes.size());
  // The 37 bytes a copy cut short leaves stay at the end.
  EXPECT_EQ(shuffled_bytes.substr(shuffled_bytes.size() - 37), std::string(37, '7'));

  std::vector<std::string> ordered = records_of(ordered_bytes);
  std::vector<std::string> mixed = records_of(shuffled_bytes);
  EXPECT_NE(mixed, ordered);
  std::sort(ordered.begin(), ordered.end());
  std::sort(mixed.begin(), mixed.end());
  EXPECT_EQ(mixed, ordered);

  // The seed fixes the order.
  large_operation::write_yard(drive.path() / "again", small_yard(true));
  EXPECT_EQ(bytes_of(drive.path() / "again" / "SHUFFLED" / kFeedFileName), shuffled_bytes);
}

}  // namespace
}  // namespace closeout
