#pragma once
// Writers for the record files, for tests and the sample operation. Each
// encoder writes every field that the program reads at its exact offset and
// leaves the rest as the record product would: zero numbers, blank texts.
// Offsets are written out here again on purpose, apart from the decoders, so
// that a wrong offset on either side shows up as a failed round trip.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "records/facility_record.h"
#include "records/feed_record.h"
#include "records/lot_record.h"
#include "records/market_record.h"
#include "records/operator_record.h"
#include "records/ration_record.h"
#include "records/treatment_record.h"

namespace closeout::record_writer {

// Currency: a dollar amount as ten-thousandths, rounded to the nearest.
std::int64_t dollars(double amount);

std::vector<std::uint8_t> encode_record(const LotRecord& lot);            // 900 bytes
std::vector<std::uint8_t> encode_record(const FacilityRecord& facility);  // 570 bytes
std::vector<std::uint8_t> encode_record(const RationRecord& ration);      // 674 bytes
std::vector<std::uint8_t> encode_record(const FeedRecord& feed);          // 96 bytes
std::vector<std::uint8_t> encode_record(const TreatmentRecord& treatment);// 94 bytes
std::vector<std::uint8_t> encode_record(const MarketRecord& market);      // 247 bytes
std::vector<std::uint8_t> encode_record(const OperatorRecord& op);        // 97 bytes
// One 29-byte record of dirfiles.ybx, the text cut or padded to 25 as given
// (no trimming or upper-casing: a test may want a file the program would not write).
std::vector<std::uint8_t> encode_directory_record(std::int32_t number, std::string_view text);

// Writes (replaces) or appends raw bytes. Throws std::runtime_error on failure.
void write_bytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
void append_bytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> read_bytes(const std::filesystem::path& file);

// A whole data file: the records one after another, numbered from 1.
template <typename Record>
void write_records(const std::filesystem::path& file, const std::vector<Record>& records) {
  std::vector<std::uint8_t> bytes;
  for (const Record& record : records) {
    const std::vector<std::uint8_t> encoded = encode_record(record);
    bytes.insert(bytes.end(), encoded.begin(), encoded.end());
  }
  write_bytes(file, bytes);
}

}  // namespace closeout::record_writer
