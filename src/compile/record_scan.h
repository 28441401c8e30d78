#pragma once
// Reads the whole records of a data file from the first to the last in large
// reads instead of one read per record, giving each record the bytes that
// reading it alone would give. A partial last record is never read. Parts of
// one file may be scanned at the same time from several threads; their
// reads are taken one at a time.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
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
  // Records per read: a part of fewer records is not worth a thread.
  std::uint64_t records_per_read() const {
    return std::max<std::uint64_t>(1, (std::uint64_t{128} << 10) / record_length_);
  }

  // Calls visit(k, bytes) for k = first .. last in order. bytes is shorter
  // than a record only where the file ended early. A failed read fails the
  // scan where reading record by record fails: the records before the
  // failing one are visited, then *failed_record (when given) is set to its
  // number and the failure returned.
  template <typename Visit>
  Status for_each(std::uint64_t first, std::uint64_t last, Visit&& visit,
                  std::uint64_t* failed_record = nullptr) const;
  template <typename Visit>
  Status for_each(Visit&& visit, std::uint64_t* failed_record = nullptr) const {
    return for_each(1, whole_records(), std::forward<Visit>(visit), failed_record);
  }

  // Every whole record in one read into *bytes, for a file to be held in
  // memory whole. On a failure, *bytes holds the records before the failing
  // one (found as for_each finds it) and *failed_record its number.
  Status read_whole(std::vector<std::uint8_t>* bytes, std::uint64_t* failed_record) const;

 private:
  // One read of records first .. first + count - 1 into *buffer; *bytes_read
  // is what the file gave.
  Status read_records(std::uint64_t first, std::uint64_t count, std::vector<std::uint8_t>* buffer,
                      std::size_t* bytes_read) const;

  std::shared_ptr<RandomAccessFile> file_;
  std::size_t record_length_ = 1;
  std::unique_ptr<std::mutex> reading_ = std::make_unique<std::mutex>();
};

template <typename Visit>
Status RecordScan::for_each(std::uint64_t first_record, std::uint64_t last, Visit&& visit,
                            std::uint64_t* failed_record) const {
  // About 128 KiB a read: few reads, and the records are still in the
  // processor's cache when they are visited.
  const std::uint64_t per_read = records_per_read();
  std::vector<std::uint8_t> chunk;
  for (std::uint64_t first = first_record; first <= last; first += per_read) {
    const std::uint64_t count = std::min(per_read, last - first + 1);
    std::size_t bytes = 0;
    Status status = read_records(first, count, &chunk, &bytes);
    if (status.ok()) {
      for (std::uint64_t i = 0; i < count; ++i) {
        const std::size_t offset = static_cast<std::size_t>(i) * record_length_;
        const std::size_t size = offset >= bytes ? 0 : std::min(record_length_, bytes - offset);
        visit(first + i, std::span<const std::uint8_t>(chunk.data() + offset, size));
      }
      continue;
    }
    // Read the records alone to find the first that fails. When each reads
    // now, the failure stands at the first record of the chunk: data that
    // did not come when asked for is not trusted.
    std::vector<std::vector<std::uint8_t>> read_alone;
    std::uint64_t failed = first;
    for (std::uint64_t k = first; k < first + count; ++k) {
      Status own = read_records(k, 1, &chunk, &bytes);
      if (!own.ok()) {
        status = own;
        failed = k;
        break;
      }
      read_alone.emplace_back(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(bytes));
    }
    for (std::uint64_t k = first; k < failed; ++k) visit(k, std::span<const std::uint8_t>(read_alone[k - first]));
    if (failed_record) *failed_record = failed;
    return status;
  }
  return Status::Ok();
}

}  // namespace closeout
