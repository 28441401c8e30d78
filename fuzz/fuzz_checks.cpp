/*
 * Check helpers for the fuzz targets: require writes its message to stderr and aborts the process
 * when a check fails, so libFuzzer or the replay program treats it as a crash. is_valid_utf8 and
 * parse_csv judge renderer output with no outside library.
 */
#include "fuzz/fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

namespace closeout::fuzz {

void require(bool condition, std::string_view what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

// Accepts only well-formed UTF-8: lead bytes C0, C1 and F5 to FF are rejected, as are overlong
// forms after E0 or F0, surrogates after ED and code points above U+10FFFF after F4; "caf\xE9,"
// fails because E9 begins a three-byte form but ',' is not a continuation byte.
bool is_valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : (lead >> 4) == 0xE ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return false;
    }
    if (length == 3 && ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) >= 0xA0))) return false;
    if (length == 4 && ((lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) >= 0x90))) return false;
    i += length;
  }
  return true;
}

// Quotes open only at a field's start and a doubled quote inside stands for one; rows end at LF or
// CRLF, a lone CR stays field text, and a last row without a newline still counts; empty text
// gives no rows.
bool parse_csv(std::string_view text, std::vector<std::vector<std::string>>* rows) {
  rows->clear();
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;       // inside a quoted field
  bool was_quoted = false;   // the current field began with a quote
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '"') {
      if (!field.empty() || was_quoted) return false;
      quoted = was_quoted = true;
    } else if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
      was_quoted = false;
    } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      if (c == '\r') ++i;
      row.push_back(std::move(field));
      rows->push_back(std::move(row));
      row.clear();
      field.clear();
      was_quoted = false;
    } else {
      if (was_quoted) return false;  // text after a closing quote
      field += c;
    }
  }
  if (quoted) return false;
  if (!field.empty() || was_quoted || !row.empty()) {
    row.push_back(std::move(field));
    rows->push_back(std::move(row));
  }
  return true;
}

}  // namespace closeout::fuzz
