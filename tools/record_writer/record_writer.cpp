/*
 * Encodes each record type into its fixed-length byte layout using ByteWriter. blank_all spaces
 * the text fields nobody reads, the read fields go at their offsets, and every other byte stays
 * zero. The file helpers write, append or read raw bytes in binary mode and throw
 * std::runtime_error when a stream fails.
 */
#include "tools/record_writer/record_writer.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "tools/record_writer/byte_writer.h"

namespace closeout::record_writer {
namespace {

void blank_all(ByteWriter& writer, std::initializer_list<std::pair<std::size_t, std::size_t>> texts) {
  for (const auto& [offset, width] : texts) writer.blank(offset, width);
}

void write_file(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                std::ios::openmode mode) {
  std::ofstream out(file, std::ios::binary | mode);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // The state is checked after close, so a failed open, write or flush all surface as the same
  // error.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// Ten-thousandths of a dollar, rounded half away from zero, e.g. 12.345 becomes 123450.
std::int64_t dollars(double amount) { return std::llround(amount * 10000.0); }

std::vector<std::uint8_t> encode_record(const LotRecord& lot) {
  // The last field ends at 822; the blanks at 822, 832 and 858 follow, and the bytes after 868
  // stay zero.
  ByteWriter w(900);
  blank_all(w, {{122, 30}, {152, 100}, {260, 10}, {286, 400}, {686, 10}, {696, 10}, {718, 12},
                {822, 10}, {832, 10}, {858, 10}});
  w.text(4, 12, lot.lot_name)
      .text(16, 15, lot.origin)
      .text(31, 10, lot.start_date)
      .f32(45, lot.breed_factor)
      .text(49, 1, lot.age_code)
      .f32(50, lot.purchase_weight)
      .i64(54, lot.purchase_cost)
      .f32(62, lot.steer_count)
      .f32(66, lot.heifer_count)
      .f32(70, lot.bull_count)
      .i32(74, lot.head_in)
      .f32(82, lot.in_weight)
      .f32(706, lot.closing_figure_1)
      .f32(710, lot.closing_figure_2)
      .f32(714, lot.closing_figure_3)
      .text(730, 12, lot.facility_name)
      .i64(746, lot.feed_cost)
      .i64(754, lot.other_cost_1)
      .i64(762, lot.other_cost_2)
      .f32(770, lot.feed_dry_matter)
      .i32(774, lot.head_days)
      .f32(786, lot.deads)
      .f32(790, lot.realizer_count_1)
      .f32(798, lot.sold_count_1)
      .f32(802, lot.sold_count_2)
      .f32(806, lot.realizer_count_2)
      .f32(810, lot.gain)
      .i64(814, lot.income);
  return w.take();
}

std::vector<std::uint8_t> encode_record(const FacilityRecord& facility) {
  ByteWriter w(570);
  blank_all(w, {{16, 10}, {26, 10}, {44, 500}, {552, 10}});
  // The factor fills the last four bytes of the 570-byte record.
  w.text(4, 12, facility.facility_name).f32(566, facility.facility_factor);
  return w.take();
}

std::vector<std::uint8_t> encode_record(const RationRecord& ration) {
  ByteWriter w(674);
  blank_all(w, {{108, 500}, {652, 10}});
  w.text(4, 12, ration.feed_name).f32(28, ration.pound_factor);
  return w.take();
}

std::vector<std::uint8_t> encode_record(const FeedRecord& feed) {
  ByteWriter w(96);
  // The lot name is the last field and ends exactly at byte 96.
  blank_all(w, {{16, 10}, {26, 10}, {36, 15}});
  w.text(4, 12, feed.feed_name)
      .text(51, 15, feed.fed_amount)
      .text(66, 15, feed.fed_cost)
      .text(81, 15, feed.lot_name);
  return w.take();
}

std::vector<std::uint8_t> encode_record(const TreatmentRecord& treatment) {
  ByteWriter w(94);
  blank_all(w, {{16, 10}, {26, 15}, {49, 15}, {64, 10}});
  // The cost at 41-48 fills the gap between the blank fields at 26 and 49 exactly.
  w.text(4, 12, treatment.lot_name).i64(41, treatment.treatment_cost);
  return w.take();
}

std::vector<std::uint8_t> encode_record(const MarketRecord& market) {
  ByteWriter w(247);
  blank_all(w, {{16, 1}, {17, 10}, {39, 9}, {74, 2}, {108, 6}, {114, 6}, {128, 1}, {137, 15},
                {152, 5}, {157, 15}, {220, 1}, {221, 2}});
  w.text(4, 12, market.lot_name);
  // Three head counts at 27, 31 and 35, ending where the blank field at 39 begins.
  for (std::size_t i = 0; i < 3; ++i) w.f32(27 + 4 * i, market.sale_head_count[i]);
  w.f32(56, market.sale_weight_per_head);
  // Quality counts take 76-83 and yield counts take 90-103, leading directly into the dressing
  // fraction at 104.
  for (std::size_t i = 0; i < 4; ++i) w.i16(76 + 2 * i, market.quality_grade_count[i]);
  for (std::size_t i = 0; i < 7; ++i) w.i16(90 + 2 * i, market.yield_grade_count[i]);
  w.f32(104, market.dressing_fraction);
  for (std::size_t i = 0; i < 3; ++i) w.f32(192 + 4 * i, market.carcass_head_count[i]);
  return w.take();
}

std::vector<std::uint8_t> encode_record(const OperatorRecord& op) {
  ByteWriter w(97);
  // Starts at offset 2 with no blank fields, so the first two bytes stay zero.
  w.text(2, 25, op.operator_name)
      .text(27, 20, op.address_line_1)
      .text(47, 10, op.phone_digits)
      .text(57, 20, op.address_line_2)
      .text(77, 20, op.address_line_3);
  return w.take();
}

std::vector<std::uint8_t> encode_directory_record(std::int32_t number, std::string_view text) {
  ByteWriter w(29);
  w.i32(0, number).text(4, 25, text);
  return w.take();
}

void write_bytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  write_file(file, bytes, std::ios::trunc);
}

void append_bytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  write_file(file, bytes, std::ios::app);
}

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  // Reads the whole file into memory; an empty file gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace closeout::record_writer
