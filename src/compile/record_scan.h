#pragma once
// Reads the whole records of a data file from the first to the last in large
// reads instead of one read per record, giving each record the bytes that
// reading it alone would give. A partial last record is never read.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "records/file_system.h"
#include "records/status.h"

namespace closeout {

class RecordScan {
 public:
  RecordScan() = default;  // an empty file

  // Opens `name` in `directory`, found as open_data_file finds it. A missing
  // file scans as empty; any other failure to open is returned.
  static Status open(const FileSystem& fs, const std::filesystem::path& directory, std::string_view name,
                     std::size_t record_length, RecordScan* out);

  std::uint64_t length() const { return file_ ? file_->size() : 0; }
  std::uint64_t whole_records() const { return length() / record_length_; }

  // Calls visit(k, bytes) for k = 1 .. whole_records() in order. bytes is
  // shorter than a record only where the file ended early. A failed read
  // fails the scan where reading record by record fails: the records before
  // the failing one are visited, then *failed_record (when given) is set to
  // its number and the failure returned.
  template <typename Visit>
  Status for_each(Visit&& visit, std::uint64_t* failed_record = nullptr);

 private:
  // One read of records first .. first + count - 1 into chunk_; *bytes_read
  // is what the file gave.
  Status read_records(std::uint64_t first, std::uint64_t count, std::size_t* bytes_read);

  std::shared_ptr<RandomAccessFile> file_;
  std::size_t record_length_ = 1;
  std::vector<std::uint8_t> chunk_;
};

template <typename Visit>
Status RecordScan::for_each(Visit&& visit, std::uint64_t* failed_record) {
  // About 128 KiB a read: few reads, and the records are still in the
  // processor's cache when they are visited.
  const std::uint64_t per_chunk = std::max<std::uint64_t>(1, (std::uint64_t{128} << 10) / record_length_);
  const std::uint64_t last = whole_records();
  for (std::uint64_t first = 1; first <= last; first += per_chunk) {
    const std::uint64_t count = std::min(per_chunk, last - first + 1);
    std::size_t bytes = 0;
    Status status = read_records(first, count, &bytes);
    if (status.ok()) {
      for (std::uint64_t i = 0; i < count; ++i) {
        const std::size_t offset = static_cast<std::size_t>(i) * record_length_;
        const std::size_t size = offset >= bytes ? 0 : std::min(record_length_, bytes - offset);
        visit(first + i, std::span<const std::uint8_t>(chunk_.data() + offset, size));
      }
      continue;
    }
    // Read the records alone to find the first that fails. When each reads
    // now, the failure stands at the first record of the chunk: data that
    // did not come when asked for is not trusted.
    std::vector<std::vector<std::uint8_t>> read_alone;
    std::uint64_t failed = first;
    for (std::uint64_t k = first; k < first + count; ++k) {
      Status own = read_records(k, 1, &bytes);
      if (!own.ok()) {
        status = own;
        failed = k;
        break;
      }
      read_alone.emplace_back(chunk_.begin(), chunk_.begin() + static_cast<std::ptrdiff_t>(bytes));
    }
    for (std::uint64_t k = first; k < failed; ++k) visit(k, std::span<const std::uint8_t>(read_alone[k - first]));
    if (failed_record) *failed_record = failed;
    return status;
  }
  return Status::Ok();
}

}  // namespace closeout
