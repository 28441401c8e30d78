#pragma once
// Appends encoded records to one data file through a large buffer, so that a
// file of millions of records never sits in memory at once.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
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

  // Holds the records and writes them in a random order at close(), the
  // same order for the same seed. The records must all be of one length.
  void shuffle_on_close(std::uint64_t seed) { shuffle_seed_ = seed; }

  template <typename Record>
  void write(const Record& record) {
    const std::vector<std::uint8_t> bytes = record_writer::encode_record(record);
    if (shuffle_seed_) {
      hold(bytes);
    } else {
      append(bytes);
    }
    ++records_;
  }
  // Bytes that make no whole record, as a copy cut short leaves them; they
  // stay last when the records are shuffled.
  void write_partial_record(std::span<const std::uint8_t> bytes) {
    if (shuffle_seed_) {
      partial_.assign(bytes.begin(), bytes.end());
    } else {
      append(bytes);
    }
  }

  std::uint64_t records() const { return records_; }
  // Flushes and closes; throws std::runtime_error when the data did not reach the file.
  void close();

 private:
  void append(std::span<const std::uint8_t> bytes);
  void flush();
  void hold(std::span<const std::uint8_t> bytes);
  void write_shuffled();

  std::filesystem::path file_;
  std::ofstream out_;
  std::vector<std::uint8_t> buffer_;
  std::uint64_t records_ = 0;
  std::optional<std::uint64_t> shuffle_seed_;
  std::vector<std::uint8_t> held_;  // the records to shuffle, one after another
  std::size_t record_bytes_ = 0;
  std::vector<std::uint8_t> partial_;
};

}  // namespace closeout::large_operation
