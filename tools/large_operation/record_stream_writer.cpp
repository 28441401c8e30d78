#include "tools/large_operation/record_stream_writer.h"

#include <stdexcept>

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
  if (out_.is_open()) flush();  // close() reports failures; a destructor cannot
}

void RecordStreamWriter::append(std::span<const std::uint8_t> bytes) {
  if (buffer_.size() + bytes.size() > kBufferBytes) flush();
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void RecordStreamWriter::flush() {
  out_.write(reinterpret_cast<const char*>(buffer_.data()), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
}

void RecordStreamWriter::close() {
  flush();
  out_.close();
  if (!out_) throw std::runtime_error("cannot write " + file_.string());
}

}  // namespace closeout::large_operation
