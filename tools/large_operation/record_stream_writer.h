#pragma once
// Appends encoded records to one data file through a large buffer, so that a
// file of millions of records never sits in memory at once.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "tools/record_writer/record_writer.h"

namespace closeout::large_operation {

class RecordStreamWriter {
 public:
  // Creates or truncates `file`. Throws std::runtime_error when it cannot.
  explicit RecordStreamWriter(std::filesystem::path file);
  ~RecordStreamWriter();
  RecordStreamWriter(const RecordStreamWriter&) = delete;
  RecordStreamWriter& operator=(const RecordStreamWriter&) = delete;

  template <typename Record>
  void write(const Record& record) {
    append(record_writer::encode_record(record));
    ++records_;
  }
  // Bytes that make no whole record, as a copy cut short leaves them.
  void write_partial_record(std::span<const std::uint8_t> bytes) { append(bytes); }

  std::uint64_t records() const { return records_; }
  // Flushes and closes; throws std::runtime_error when the data did not reach the file.
  void close();

 private:
  void append(std::span<const std::uint8_t> bytes);
  void flush();

  std::filesystem::path file_;
  std::ofstream out_;
  std::vector<std::uint8_t> buffer_;
  std::uint64_t records_ = 0;
};

}  // namespace closeout::large_operation
