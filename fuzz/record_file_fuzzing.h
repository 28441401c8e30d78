#pragma once
// The body of a decoder's fuzz target: the input is one whole data file.
// Every record the file holds is read and decoded, then one record past the
// end (which reads as blank); each decoded record must encode and decode
// back to itself, and its texts must convert to valid UTF-8 and back.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/number_text.h"
#include "fuzz/fuzz_checks.h"
#include "support/memory_file_system.h"
#include "records/record_file.h"
#include "records/text.h"
#include "tools/record_writer/record_writer.h"

namespace closeout::fuzz {

// The texts of a record from the file, as the compile run and the window
// show them: UTF-8 for display, back to the same bytes for comparisons.
inline void check_record_text(const std::string& stored) {
  const std::string utf8 = cp1252_to_utf8(stored);
  require(is_valid_utf8(utf8), "a record text converts to valid UTF-8");
  const std::string back = utf8_to_cp1252(utf8);
  require(back.size() == stored.size(), "a record text keeps its length through UTF-8");
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(stored[i]);
    // NUL and the five bytes Windows-1252 leaves undefined show as U+FFFD.
    const bool shown_as_replacement = c == 0 || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
    require(back[i] == (shown_as_replacement ? '?' : stored[i]), "a record text converts back to its bytes");
  }
  require(to_upper_cp1252(stored).size() == stored.size() && to_lower_cp1252(stored).size() == stored.size(),
          "case mapping keeps the length");
  const std::string_view trimmed = trim_spaces(stored);
  require(trimmed.empty() || (trimmed.front() != ' ' && trimmed.back() != ' '), "trimming removes the spaces");
}

// A number from a record as the report prints it: the "0.00", "0.0" and "0"
// patterns and the general form read back as the value, within their rounding.
inline void check_number(double value) {
  for (int decimals = 0; decimals <= 2; ++decimals) {
    const std::string text = fixed_text(value, decimals);
    if (!std::isfinite(value)) {
      require(text == "n/a", "a value that is not finite prints as n/a");
      continue;
    }
    const double back = number_from_text(text);
    require(std::fabs(back - value) <= 0.5 * std::pow(10.0, -decimals) + std::fabs(value) * 1e-14,
            "a fixed-point text reads back as its value");
  }
  if (!std::isfinite(value)) return;
  const std::string general = general_text(value, 7);
  require(std::fabs(number_from_text(general) - value) <= std::fabs(value) * 5e-7,
          "a general text reads back as its value");
}

template <typename Record, typename Check>
void fuzz_record_file(const std::uint8_t* data, std::size_t size, std::size_t record_length,
                      Record (*decode)(const ByteView&), Check check) {
  test_support::MemoryFileSystem fs;
  fs.add_file("/data/file", std::vector<std::uint8_t>(data, data + size));
  RecordFile file;
  require(RecordFile::open(fs, "/data/file", record_length, &file).ok(), "an in-memory file opens");
  require(file.whole_records() == size / record_length, "whole records are length / record length");

  std::vector<std::uint8_t> buffer;
  ByteView view;
  for (std::uint64_t r = 1; r <= file.whole_records() + 1; ++r) {
    require(file.read(r, &buffer, &view).ok(), "a record within or past the file reads");
    const Record record = decode(view);
    const std::vector<std::uint8_t> encoded = record_writer::encode_record(record);
    require(encoded.size() == record_length, "a record encodes to its record length");
    const std::vector<std::uint8_t> again = record_writer::encode_record(decode(ByteView(encoded)));
    require(again == encoded, "a decoded record encodes and decodes back to itself");
    check(record);
  }
}

}  // namespace closeout::fuzz
