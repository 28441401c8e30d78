#pragma once
// A bounded view of one record's bytes with explicit little-endian field reads.
// Bytes past the end of the view read as zero (numbers) or spaces (texts), so a
// record that a file holds only in part decodes to blank texts and zero numbers.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace closeout {

// Where a text field lies in a record.
struct TextField {
  std::size_t offset;
  std::size_t width;
};

class ByteView {
 public:
  ByteView() = default;
  explicit ByteView(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }

  std::uint8_t byte(std::size_t offset) const {
    return offset < bytes_.size() ? bytes_[offset] : 0;
  }
  std::int16_t i16(std::size_t offset) const {
    return static_cast<std::int16_t>(unsigned_le(offset, 2));
  }
  std::int32_t i32(std::size_t offset) const {
    return static_cast<std::int32_t>(unsigned_le(offset, 4));
  }
  std::int64_t i64(std::size_t offset) const {
    return static_cast<std::int64_t>(unsigned_le(offset, 8));
  }
  float f32(std::size_t offset) const {
    return std::bit_cast<float>(static_cast<std::uint32_t>(unsigned_le(offset, 4)));
  }
  // A fixed-width single-byte text, as stored (trailing spaces kept).
  std::string text(std::size_t offset, std::size_t width) const {
    std::string out(width, ' ');
    for (std::size_t i = 0; i < width; ++i) {
      if (offset + i < bytes_.size()) out[i] = static_cast<char>(bytes_[offset + i]);
    }
    return out;
  }
  std::string text(TextField field) const { return text(field.offset, field.width); }

 private:
  std::uint64_t unsigned_le(std::size_t offset, int width) const {
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | byte(offset + static_cast<std::size_t>(i));
    return value;
  }

  std::span<const std::uint8_t> bytes_;
};

}  // namespace closeout
