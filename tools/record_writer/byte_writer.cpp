/*
 * Fills a fixed-length byte buffer field by field. Every write first checks that the field lies
 * inside the record, throwing std::out_of_range if it does not. Numbers are stored little-endian
 * through one shared routine, and texts are cut or space-padded.
 */
#include "tools/record_writer/byte_writer.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace closeout::record_writer {

void ByteWriter::check(std::size_t offset, std::size_t width) const {
  // Compares width with size minus offset only after checking offset, so the check cannot overflow
  // or wrap.
  if (offset > bytes_.size() || width > bytes_.size() - offset) {
    throw std::out_of_range("field at " + std::to_string(offset) + " of width " +
                            std::to_string(width) + " does not fit a record of " +
                            std::to_string(bytes_.size()) + " bytes");
  }
}

ByteWriter& ByteWriter::unsigned_le(std::size_t offset, std::size_t width, std::uint64_t value) {
  check(offset, width);
  for (std::size_t i = 0; i < width; ++i) {
    // Byte i takes bits 8i to 8i+7, so 0x1234 written at width 2 becomes 34 12.
    bytes_[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
  return *this;
}

ByteWriter& ByteWriter::i16(std::size_t offset, std::int16_t value) {
  // Negative values keep their two's-complement bits, e.g. -1 becomes FF FF.
  return unsigned_le(offset, 2, static_cast<std::uint16_t>(value));
}

ByteWriter& ByteWriter::i32(std::size_t offset, std::int32_t value) {
  return unsigned_le(offset, 4, static_cast<std::uint32_t>(value));
}

ByteWriter& ByteWriter::i64(std::size_t offset, std::int64_t value) {
  return unsigned_le(offset, 8, static_cast<std::uint64_t>(value));
}

ByteWriter& ByteWriter::f32(std::size_t offset, float value) {
  // Stores the float's IEEE bit pattern unchanged.
  return unsigned_le(offset, 4, std::bit_cast<std::uint32_t>(value));
}

ByteWriter& ByteWriter::text(std::size_t offset, std::size_t width, std::string_view value) {
  check(offset, width);
  for (std::size_t i = 0; i < width; ++i) {
    bytes_[offset + i] = i < value.size() ? static_cast<std::uint8_t>(value[i]) : ' ';
  }
  return *this;
}

}  // namespace closeout::record_writer
