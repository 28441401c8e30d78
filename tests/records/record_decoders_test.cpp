// Each decoder reads its fields at their exact offsets. The round trips go
// through the record writer (its offsets are written out independently); the
// raw-byte cases pin single fields, including those at odd offsets, against
// bytes placed by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <vector>

#include "records/facility_record.h"
#include "records/feed_record.h"
#include "records/lot_record.h"
#include "records/market_record.h"
#include "records/operator_record.h"
#include "records/ration_record.h"
#include "records/treatment_record.h"
#include "tools/record_writer/record_writer.h"

namespace closeout {
namespace {

using record_writer::dollars;
using record_writer::encode_record;

// Wraps the bytes in a ByteView, the form every decoder takes.
ByteView view(const std::vector<std::uint8_t>& bytes) { return ByteView(bytes); }

// The writer builds each record at its full length even from default fields. The raw-byte cases
// below build records of 900, 570, 674, 96, 94, 247 and 97 bytes for these types.
TEST(RecordDecoders, EncodedRecordsHaveTheirFileRecordLengths) {
  EXPECT_EQ(encode_record(LotRecord{}).size(), kLotRecordLength);
  EXPECT_EQ(encode_record(FacilityRecord{}).size(), kFacilityRecordLength);
  EXPECT_EQ(encode_record(RationRecord{}).size(), kRationRecordLength);
  EXPECT_EQ(encode_record(FeedRecord{}).size(), kFeedRecordLength);
  EXPECT_EQ(encode_record(TreatmentRecord{}).size(), kTreatmentRecordLength);
  EXPECT_EQ(encode_record(MarketRecord{}).size(), kMarketRecordLength);
  EXPECT_EQ(encode_record(OperatorRecord{}).size(), kOperatorRecordLength);
}

// Every field gets a value that differs from its default and from its neighbours. A decoder that
// skips, swaps or misreads a field then fails that field's own comparison.
TEST(RecordDecoders, LotRoundTripKeepsEveryField) {
  LotRecord lot;
  // Texts are given already padded to their field widths, 12 for the lot name and 15 for the
  // origin. The decoder returns fields padded with spaces, and the comparison is exact.
  lot.lot_name = "14-007      ";
  lot.origin = "Dodge City     ";
  lot.start_date = "03/15/2014";
  lot.breed_factor = 1.1f;
  lot.age_code = "y";
  lot.purchase_weight = 61234.5f;
  // dollars scales money to a whole count of ten-thousandths: 2.5 becomes 25000, and -98765.4321
  // keeps all four decimals as -987654321.
  lot.purchase_cost = dollars(-98765.4321);
  lot.steer_count = 80;
  lot.heifer_count = 41;
  lot.bull_count = 2;
  lot.head_in = 123;
  lot.in_weight = 702.5f;
  lot.closing_figure_1 = 5;
  // A negative value here checks that the sign survives the round trip.
  lot.closing_figure_2 = -5;
  lot.closing_figure_3 = 0.25f;
  lot.facility_name = "NORTH PENS  ";
  lot.feed_cost = dollars(54321.99);
  lot.other_cost_1 = dollars(7000.01);
  lot.other_cost_2 = dollars(1234.5678);
  lot.feed_dry_matter = 456789.f;
  lot.head_days = 19876;
  lot.deads = 3;
  lot.realizer_count_1 = 1;
  lot.sold_count_1 = 110;
  lot.sold_count_2 = 9;
  lot.realizer_count_2 = 2;
  lot.gain = 52000.25f;
  lot.income = dollars(187654.3210);

  const LotRecord decoded = decode_lot(view(encode_record(lot)));
  EXPECT_EQ(decoded.lot_name, lot.lot_name);
  EXPECT_EQ(decoded.origin, lot.origin);
  EXPECT_EQ(decoded.start_date, lot.start_date);
  EXPECT_EQ(decoded.breed_factor, lot.breed_factor);
  EXPECT_EQ(decoded.age_code, lot.age_code);
  EXPECT_EQ(decoded.purchase_weight, lot.purchase_weight);
  EXPECT_EQ(decoded.purchase_cost, lot.purchase_cost);
  EXPECT_EQ(decoded.steer_count, lot.steer_count);
  EXPECT_EQ(decoded.heifer_count, lot.heifer_count);
  EXPECT_EQ(decoded.bull_count, lot.bull_count);
  EXPECT_EQ(decoded.head_in, lot.head_in);
  EXPECT_EQ(decoded.in_weight, lot.in_weight);
  EXPECT_EQ(decoded.closing_figure_1, lot.closing_figure_1);
  EXPECT_EQ(decoded.closing_figure_2, lot.closing_figure_2);
  EXPECT_EQ(decoded.closing_figure_3, lot.closing_figure_3);
  EXPECT_EQ(decoded.facility_name, lot.facility_name);
  EXPECT_EQ(decoded.feed_cost, lot.feed_cost);
  EXPECT_EQ(decoded.other_cost_1, lot.other_cost_1);
  EXPECT_EQ(decoded.other_cost_2, lot.other_cost_2);
  EXPECT_EQ(decoded.feed_dry_matter, lot.feed_dry_matter);
  EXPECT_EQ(decoded.head_days, lot.head_days);
  EXPECT_EQ(decoded.deads, lot.deads);
  EXPECT_EQ(decoded.realizer_count_1, lot.realizer_count_1);
  EXPECT_EQ(decoded.sold_count_1, lot.sold_count_1);
  EXPECT_EQ(decoded.sold_count_2, lot.sold_count_2);
  EXPECT_EQ(decoded.realizer_count_2, lot.realizer_count_2);
  EXPECT_EQ(decoded.gain, lot.gain);
  EXPECT_EQ(decoded.income, lot.income);
}

TEST(RecordDecoders, OtherRecordsRoundTrip) {
  // Built by aggregate initialization in member order, so the order of the braces must follow each
  // struct's field order.
  const FacilityRecord facility{"Windbreak A ", 0.99f};
  const FacilityRecord facility_back = decode_facility(view(encode_record(facility)));
  EXPECT_EQ(facility_back.facility_name, facility.facility_name);
  EXPECT_EQ(facility_back.facility_factor, facility.facility_factor);

  const RationRecord ration{"corn        ", 56.f};
  const RationRecord ration_back = decode_ration(view(encode_record(ration)));
  EXPECT_EQ(ration_back.feed_name, ration.feed_name);
  EXPECT_EQ(ration_back.pound_factor, ration.pound_factor);

  // Feed amounts and costs are stored as 15-character texts, not numbers, and the sign is part of
  // the text.
  const FeedRecord feed{"corn        ", "-1250.5        ", "-5312.13       ", " 14-007        "};
  const FeedRecord feed_back = decode_feed(view(encode_record(feed)));
  EXPECT_EQ(feed_back.feed_name, feed.feed_name);
  EXPECT_EQ(feed_back.fed_amount, feed.fed_amount);
  EXPECT_EQ(feed_back.fed_cost, feed.fed_cost);
  EXPECT_EQ(feed_back.lot_name, feed.lot_name);

  // Treatment cost uses the same ten-thousandths scale, so 1234.5678 is stored exactly.
  const TreatmentRecord treatment{"14-007      ", dollars(1234.5678)};
  const TreatmentRecord treatment_back = decode_treatment(view(encode_record(treatment)));
  EXPECT_EQ(treatment_back.lot_name, treatment.lot_name);
  EXPECT_EQ(treatment_back.treatment_cost, treatment.treatment_cost);

  MarketRecord market;
  market.lot_name = "14-007      ";
  // The three sale head counts are floats, as the raw-byte case with 61.f shows.
  market.sale_head_count = {60, 2, 1};
  market.sale_weight_per_head = 1312.5f;
  // Quality grade counts are two-byte signed integers, so -1 tests the sign.
  market.quality_grade_count = {3, 40, 15, -1};
  // Seven yield grade counts; 32000 sits near the two-byte maximum of 32767.
  market.yield_grade_count = {1, 2, 3, 4, 5, 6, 32000};
  market.dressing_fraction = 0.634f;
  market.carcass_head_count = {58, 3, 2};
  const MarketRecord market_back = decode_market(view(encode_record(market)));
  EXPECT_EQ(market_back.lot_name, market.lot_name);
  EXPECT_EQ(market_back.sale_head_count, market.sale_head_count);
  EXPECT_EQ(market_back.sale_weight_per_head, market.sale_weight_per_head);
  EXPECT_EQ(market_back.quality_grade_count, market.quality_grade_count);
  EXPECT_EQ(market_back.yield_grade_count, market.yield_grade_count);
  EXPECT_EQ(market_back.dressing_fraction, market.dressing_fraction);
  EXPECT_EQ(market_back.carcass_head_count, market.carcass_head_count);

  // Operator texts are padded: 25 characters for the name, 20 for each address line, and 10 digits
  // for the phone.
  const OperatorRecord op{"Prairie Creek Feedyard   ", "Rt. 2 Box 118       ", "6205551234",
                          "Garden City, KS     ", "67846               "};
  const OperatorRecord op_back = decode_operator(view(encode_record(op)));
  EXPECT_EQ(op_back.operator_name, op.operator_name);
  EXPECT_EQ(op_back.address_line_1, op.address_line_1);
  EXPECT_EQ(op_back.phone_digits, op.phone_digits);
  EXPECT_EQ(op_back.address_line_2, op.address_line_2);
  EXPECT_EQ(op_back.address_line_3, op.address_line_3);
}

// Bytes placed by hand into a record full of 0xAA, so that a decoder reading
// one byte too early or too late sees garbage.
std::vector<std::uint8_t> record_with(std::size_t length, std::size_t offset,
                                      std::vector<std::uint8_t> bytes) {
  std::vector<std::uint8_t> record(length, 0xAA);
  // The offset plus the size of bytes must stay within length; every case below keeps its field
  // inside its record.
  std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(offset));
  return record;
}

std::vector<std::uint8_t> le_float(float value) {
  // Lays out the float's IEEE bits low byte first, the order the decoders read.
  const auto bits = std::bit_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
          static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

struct RawFieldCase {
  const char* name;
  std::size_t record_length;
  std::size_t offset;
  std::vector<std::uint8_t> bytes;
  // Decodes the whole record and compares just the one field placed by hand; every other byte is
  // 0xAA.
  std::function<bool(const ByteView&)> holds;
};

TEST(RecordDecoders, FieldsAreReadFromExactlyTheirBytes) {
  // Little-endian bytes 00 then seven FF make 0xFFFFFFFFFFFFFF00, which is -256 as a signed 64-bit
  // value. 39 30 is 0x3039 = 12345, and 10 27 is 0x2710 = 10000, one dollar in ten-thousandths. FE
  // FF is -2 and 2C 01 is 300 as two-byte signed values. The treatment cost bytes 01 to 08 come
  // back as 0x0807060504030201, which proves the first byte is the lowest.
  const std::vector<RawFieldCase> cases = {
      {"lot breed factor at 45..48", 900, 45, le_float(1.1f),
       [](const ByteView& r) { return decode_lot(r).breed_factor == 1.1f; }},
      {"lot purchase weight at 50..53", 900, 50, le_float(61234.5f),
       [](const ByteView& r) { return decode_lot(r).purchase_weight == 61234.5f; }},
      {"lot purchase cost at 54..61, negative", 900, 54,
       {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       [](const ByteView& r) { return decode_lot(r).purchase_cost == -256; }},
      {"lot head in at 74..77", 900, 74, {0x39, 0x30, 0x00, 0x00},
       [](const ByteView& r) { return decode_lot(r).head_in == 12345; }},
      {"lot age code at 49", 900, 49, {'y'},
       [](const ByteView& r) { return decode_lot(r).age_code == "y"; }},
      {"lot start date at 31..40", 900, 31,
       {'1', '0', '/', '0', '1', '/', '2', '0', '1', '9'},
       [](const ByteView& r) { return decode_lot(r).start_date == "10/01/2019"; }},
      {"lot income at 814..821", 900, 814, {0x10, 0x27, 0, 0, 0, 0, 0, 0},
       [](const ByteView& r) { return decode_lot(r).income == 10000; }},
      {"facility factor at 566..569", 570, 566, le_float(0.97f),
       [](const ByteView& r) { return decode_facility(r).facility_factor == 0.97f; }},
      {"ration pound factor at 28..31", 674, 28, le_float(56.f),
       [](const ByteView& r) { return decode_ration(r).pound_factor == 56.f; }},
      {"feed lot name at 81..95", 96, 81,
       {' ', '1', '4', '-', '0', '0', '7', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
       [](const ByteView& r) { return decode_feed(r).lot_name == " 14-007        "; }},
      {"treatment cost at 41..48", 94, 41, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08},
       [](const ByteView& r) { return decode_treatment(r).treatment_cost == 0x0807060504030201; }},
      {"market sale head count 1 at 27..30", 247, 27, le_float(61.f),
       [](const ByteView& r) { return decode_market(r).sale_head_count[0] == 61.f; }},
      {"market quality grade count 1 at 76..77", 247, 76, {0xFE, 0xFF},
       [](const ByteView& r) { return decode_market(r).quality_grade_count[0] == -2; }},
      {"market yield grade count 7 at 102..103", 247, 102, {0x2C, 0x01},
       [](const ByteView& r) { return decode_market(r).yield_grade_count[6] == 300; }},
      {"market dressing fraction at 104..107", 247, 104, le_float(0.63f),
       [](const ByteView& r) { return decode_market(r).dressing_fraction == 0.63f; }},
      {"market carcass head count 3 at 200..203", 247, 200, le_float(7.f),
       [](const ByteView& r) { return decode_market(r).carcass_head_count[2] == 7.f; }},
      {"operator phone digits at 47..56", 97, 47, {'6', '2', '0', '5', '5', '5', '1', '2', '3', '4'},
       [](const ByteView& r) { return decode_operator(r).phone_digits == "6205551234"; }},
  };
  // Each record is built fresh, so one case's bytes cannot leak into another.
  for (const RawFieldCase& c : cases) {
    const std::vector<std::uint8_t> record = record_with(c.record_length, c.offset, c.bytes);
    // The case name is printed on failure because the predicate returns only true or false.
    EXPECT_TRUE(c.holds(ByteView(record))) << c.name;
  }
}

// A record shorter than its decoder needs is read as far as bytes exist. Texts past the end read
// as spaces and numbers as zero, and a number cut in the middle gets zeros in its missing high
// bytes.
TEST(RecordDecoders, MissingBytesDecodeAsBlankTextsAndZeroNumbers) {
  // A record that the file holds only in part: its first 50 bytes.
  LotRecord lot;
  lot.lot_name = "ABC";
  lot.start_date = "01/02/2003";
  lot.breed_factor = 1.2f;
  lot.purchase_weight = 5000;
  lot.income = dollars(1);
  // Fields left unset, such as the age code and facility name, are written by the encoder as
  // spaces, and the lot name ABC is padded to 12.
  std::vector<std::uint8_t> bytes = encode_record(lot);
  bytes.resize(52);  // ends in the middle of the purchase weight

  const LotRecord decoded = decode_lot(ByteView(bytes));
  EXPECT_EQ(decoded.lot_name, "ABC         ");
  // Fields wholly inside the 52 bytes come back intact.
  EXPECT_EQ(decoded.breed_factor, 1.2f);
  EXPECT_EQ(decoded.age_code, " ");
  // Only the low two bytes of 5000.0f (0x459C4000) are there.
  EXPECT_EQ(decoded.purchase_weight, std::bit_cast<float>(std::uint32_t{0x4000}));
  // Fields entirely past the end come back as blanks of their full width, or as zeros.
  EXPECT_EQ(decoded.facility_name, std::string(12, ' '));
  EXPECT_EQ(decoded.income, 0);

  // An empty view decodes to the same blanks and zeros, so a decoder needs no bytes at all to
  // return a record.
  const MarketRecord empty = decode_market(ByteView());
  EXPECT_EQ(empty.lot_name, std::string(12, ' '));
  EXPECT_EQ(empty.dressing_fraction, 0.f);
  EXPECT_EQ(empty.yield_grade_count[6], 0);
}

}  // namespace
}  // namespace closeout
