#pragma once
// Reads the whole records of a data file from the first to the last in large
// reads instead of one read per record, giving each record the bytes that
// reading it alone would give. A partial last record is never read. The
// reads of a scan are made ahead on a thread of their own (see ReadAhead),
// one at a time.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "reading/read_ahead.h"
#include "records/file_system.h"
#include "records/status.h"

namespace closeout {

// The records that one read gave: record first + i is record(i), shorter
// than a record only where the file ended early.
class RecordChunk {
 public:
  std::uint64_t first() const { return first_; }
  std::size_t count() const { return count_; }
  std::span<const std::uint8_t> record(std::size_t i) const {
    const std::size_t offset = i * record_length_;
    if (!sizes_.empty()) return {data_ + offset, sizes_[i]};
    if (offset >= bytes_) return {};
    return {data_ + offset, std::min(record_length_, bytes_ - offset)};
  }

 private:
  friend class RecordScan;
  std::uint64_t first_ = 1;
  std::size_t count_ = 0;
  const std::uint8_t* data_ = nullptr;
  std::size_t bytes_ = 0;  // what the read gave
  std::size_t record_length_ = 1;
  std::vector<std::size_t> sizes_;  // each record's own, when they were read one by one
};

class RecordScan {
 public:
  RecordScan() = default;  // an empty file

  // Opens `name` in `directory`, found as open_data_file finds it. A missing
  // file scans as empty; any other failure to open is returned.
  static Status open(const FileSystem& fs, const std::filesystem::path& directory, std::string_view name,
                     std::size_t record_length, RecordScan* out);

  std::uint64_t length() const { return file_ ? file_->size() : 0; }
  std::uint64_t whole_records() const { return length() / record_length_; }
  std::size_t record_length() const { return record_length_; }
  // Records per read: about 256 KiB, so that a scan takes few reads and few
  // hand-overs between the reading thread and the caller.
  static std::uint64_t records_per_read(std::size_t record_length) {
    return std::max<std::uint64_t>(1, (std::uint64_t{256} << 10) / record_length);
  }

  // Calls visit_chunk(chunk) for the records first .. last in order, a read
  // at a time. A failed read fails the scan where reading record by record
  // fails: the records before the failing one are visited, then
  // *failed_record (when given) is set to its number and the failure
  // returned. Data that did not come when asked for is not trusted: when
  // the records of a failed read each read on their own, the failure stands
  // at the first of them.
  template <typename VisitChunk>
  Status for_each_chunk(std::uint64_t first, std::uint64_t last, VisitChunk&& visit_chunk,
                        std::uint64_t* failed_record = nullptr) const;

  // The same, a record at a time: visit(k, bytes) for k = 1 .. whole_records().
  template <typename Visit>
  Status for_each(Visit&& visit, std::uint64_t* failed_record = nullptr) const {
    return for_each_chunk(
        1, whole_records(),
        [&](const RecordChunk& chunk) {
          for (std::size_t i = 0; i < chunk.count(); ++i) visit(chunk.first() + i, chunk.record(i));
        },
        failed_record);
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
  // The records of a read that failed, each read alone, up to the first that
  // fails again: *failed is its number, or first when none does.
  Status read_alone(std::uint64_t first, std::uint64_t count, Status failure, std::vector<std::uint8_t>* buffer,
                    RecordChunk* chunk, std::uint64_t* failed) const;

  std::shared_ptr<RandomAccessFile> file_;
  std::size_t record_length_ = 1;
};

template <typename VisitChunk>
Status RecordScan::for_each_chunk(std::uint64_t first, std::uint64_t last, VisitChunk&& visit_chunk,
                                  std::uint64_t* failed_record) const {
  if (first > last) return Status::Ok();
  ReadAhead reads(*file_, record_length_, first, last, records_per_read(record_length_));
  RecordChunk chunk;
  chunk.record_length_ = record_length_;
  while (RecordRead* read = reads.next()) {
    chunk.first_ = read->first;
    if (read->status.ok()) {
      chunk.count_ = static_cast<std::size_t>(read->count);
      chunk.data_ = read->buffer.data();
      chunk.bytes_ = read->bytes;
      visit_chunk(chunk);
      continue;
    }
    std::uint64_t failed = read->first;
    const Status status = read_alone(read->first, read->count, read->status, &read->buffer, &chunk, &failed);
    visit_chunk(chunk);
    if (failed_record) *failed_record = failed;
    return status;
  }
  return Status::Ok();
}

}  // namespace closeout
