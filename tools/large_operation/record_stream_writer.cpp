/*
 * Buffers encoded records and writes them to one file in blocks of up to 4 MiB. Normally write
 * adds each record straight to the buffer. After shuffle_on_close, records collect in held_
 * instead, and close() orders them with a seeded SplitMix, appends any partial record last and
 * then flushes. Only close() reports write failures; the destructor just flushes what is left.
 */
#include "tools/large_operation/record_stream_writer.h"

#include <stdexcept>

#include "tools/split_mix.h"

namespace closeout::large_operation {
namespace {

constexpr std::size_t kBufferBytes = std::size_t{4} << 20;

}  // namespace

RecordStreamWriter::RecordStreamWriter(std::filesystem::path file)
    : file_(std::move(file)), out_(file_, std::ios::binary | std::ios::trunc) {
  if (!out_) throw std::runtime_error("cannot create " + file_.string());
  buffer_.reserve(kBufferBytes);
}

RecordStreamWriter::~RecordStreamWriter() {
  // The destructor flushes without checking, so a caller that skips close() never hears of a
  // failed write.
  if (out_.is_open()) flush();  // close() reports failures; a destructor cannot
}

void RecordStreamWriter::append(std::span<const std::uint8_t> bytes) {
  // Flushes before a span would overflow the buffer. A single span larger than the buffer is still
  // inserted whole, and the vector grows past its reserve.
  if (buffer_.size() + bytes.size() > kBufferBytes) flush();
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void RecordStreamWriter::flush() {
  out_.write(reinterpret_cast<const char*>(buffer_.data()), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
}

void RecordStreamWriter::hold(std::span<const std::uint8_t> bytes) {
  // The first held record fixes the length, and any later record of another length throws.
  if (record_bytes_ == 0) record_bytes_ = bytes.size();
  if (bytes.size() != record_bytes_) throw std::logic_error("records of two lengths cannot be shuffled");
  held_.insert(held_.end(), bytes.begin(), bytes.end());
}

// Fisher-Yates over the record numbers, then the records in that order.
void RecordStreamWriter::write_shuffled() {
  // With nothing held, count is 0 and only the partial bytes are written.
  const std::size_t count = record_bytes_ == 0 ? 0 : held_.size() / record_bytes_;
  std::vector<std::uint32_t> order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<std::uint32_t>(i);
  sample::SplitMix random(*shuffle_seed_);
  // Fisher-Yates: from the top down, position i-1 swaps with a random position in [0, i). For 3
  // records, slot 2 swaps with next()%3 and slot 1 with next()%2.
  for (std::size_t i = count; i > 1; --i) std::swap(order[i - 1], order[random.next() % i]);
  for (const std::uint32_t n : order) {
    append(std::span<const std::uint8_t>(held_).subspan(n * record_bytes_, record_bytes_));
  }
  append(partial_);
  // Releases the held copy once every record has been moved into the buffer.
  held_ = {};
}

void RecordStreamWriter::close() {
  // Shuffled records enter the buffer only here, so the flush that follows writes them too.
  if (shuffle_seed_) write_shuffled();
  flush();
  out_.close();
  if (!out_) throw std::runtime_error("cannot write " + file_.string());
}

}  // namespace closeout::large_operation
