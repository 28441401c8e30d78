#pragma once
// Read-only access to a headerless file of fixed-length records numbered
// from 1. A missing file reads as an empty file and is never created.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "byte_view.h"
#include "file_system.h"
#include "status.h"

namespace closeout {

// The record product keeps its files within 32-bit lengths. A larger "file"
// (a disk image, a sparse or damaged file) is refused rather than read for
// minutes into gigabytes of memory.
inline constexpr std::uint64_t kLargestRecordFile = 0x7FFFFFFF;

// An io_error naming the file and its size when it is larger than kLargestRecordFile.
Status check_record_file_size(const std::filesystem::path& path, std::uint64_t size);

class RecordFile {
 public:
  RecordFile() = default;  // an empty file
  // Over a file already open and checked (a file held in memory, say).
  RecordFile(std::shared_ptr<RandomAccessFile> file, std::size_t record_length)
      : file_(std::move(file)), record_length_(record_length) {}

  // REQUIRES: record_length > 0. A missing file gives an empty RecordFile and
  // an ok Status; any other failure to open (a file too large included) is
  // returned with its reason.
  static Status open(const FileSystem& fs, const std::filesystem::path& path,
                     std::size_t record_length, RecordFile* out);

  std::uint64_t length() const { return file_ ? file_->size() : 0; }
  std::size_t record_length() const { return record_length_; }
  // File length / record length, not truncated (1799 bytes of 900 give 1.998...).
  double record_count() const;
  // The number of whole records: loops run from 1 to this.
  std::uint64_t whole_records() const;

  // Reads record r (1-based) into *buffer and returns a view over it. Bytes
  // the file does not hold decode as blank/zero (ByteView).
  Status read(std::uint64_t r, std::vector<std::uint8_t>* buffer, ByteView* record) const;

  // The open file, for readers that read many records at once; null when
  // the file is empty because it is missing.
  const std::shared_ptr<RandomAccessFile>& file() const { return file_; }

 private:
  std::shared_ptr<RandomAccessFile> file_;
  std::size_t record_length_ = 1;
};

}  // namespace closeout
