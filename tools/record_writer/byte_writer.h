#pragma once
// The writing twin of ByteView: a record's bytes built field by field with
// explicit little-endian writes at exact offsets. Test and sample data only.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace closeout::record_writer {

class ByteWriter {
 public:
  // A record of `length` zero bytes.
  explicit ByteWriter(std::size_t length) : bytes_(length, 0) {}

  ByteWriter& i16(std::size_t offset, std::int16_t value);
  ByteWriter& i32(std::size_t offset, std::int32_t value);
  ByteWriter& i64(std::size_t offset, std::int64_t value);
  ByteWriter& f32(std::size_t offset, float value);
  // A text cut to `width` bytes or filled up with spaces to it.
  ByteWriter& text(std::size_t offset, std::size_t width, std::string_view value);
  // Spaces over a text field that nobody reads, as the record product leaves it.
  ByteWriter& blank(std::size_t offset, std::size_t width) { return text(offset, width, ""); }

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  ByteWriter& unsigned_le(std::size_t offset, std::size_t width, std::uint64_t value);
  void check(std::size_t offset, std::size_t width) const;

  std::vector<std::uint8_t> bytes_;
};

}  // namespace closeout::record_writer
