/*
 * Builds indented JSON text in out_: two spaces per level of nesting, with each value of an array
 * or object on its own line. has_members_ holds one flag for each open container. The flag turns
 * true once the container has a value, and it decides both the comma before the next value and
 * whether the closing bracket goes on a new line. after_key_ keeps the value after a key on the
 * key's line. Strings are escaped, and invalid UTF-8 bytes are replaced by U+FFFD. Numbers are
 * written in their shortest round-trip form, and non-finite numbers become null. Callers must
 * balance each begin with its end and give every object member a key.
 */
#include "report/json_writer.h"

#include <charconv>
#include <cmath>

namespace closeout {
namespace {

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not one.
std::size_t utf8_sequence(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  // The lead byte gives the sequence length: 0xxxxxxx means 1, 110xxxxx means 2, 1110xxxx means 3
  // and 11110xxx means 4. For example, 0xC3 >> 5 is 6, so the length is 2. A continuation byte or
  // any byte from 0xF8 up gives 0.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  // A sequence cut short by the end of the text is invalid.
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and values past U+10FFFF are not valid.
  if (length == 2 && lead < 0xC2) return 0;
  // After 0xE0 the second byte must be at least 0xA0, or the form is overlong. After 0xED a second
  // byte of 0xA0 or more would encode a surrogate.
  if (length == 3 && ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) >= 0xA0))) return 0;
  // After 0xF0 a second byte below 0x90 is overlong. A lead byte above 0xF4, or 0xF4 followed by a
  // second byte of 0x90 or more, goes past U+10FFFF.
  if (length == 4 && ((lead == 0xF0 && byte(i + 1) < 0x90) || lead > 0xF4 || (lead == 0xF4 && byte(i + 1) >= 0x90))) {
    return 0;
  }
  return length;
}

// Printable ASCII without a quote or a backslash: goes in as it stands.
bool plain_ascii(std::string_view text) {
  unsigned char special = 0;
  for (char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
    // The flags of every byte are ORed together, with no early exit. Any control byte, non-ASCII
    // byte, quote or backslash makes special non-zero.
    special |= static_cast<unsigned char>((c < 0x20) | (c >= 0x80) | (c == '"') | (c == '\\'));
  }
  return special == 0;
}

}  // namespace

void JsonWriter::before_value() {
  // A value right after a key stays on the key's line, with no comma and no break.
  if (after_key_) {
    after_key_ = false;
    return;
  }
  // With no container open, the value is top-level and gets no separator.
  if (has_members_.empty()) return;
  const bool comma = has_members_.back();
  has_members_.back() = true;
  // The comma, the line break and the indent in one go.
  static const std::string kBreak = ",\n" + std::string(128, ' ');
  const std::size_t indent = 2 * has_members_.size();
  if (indent + 2 <= kBreak.size()) {
    // A single slice of kBreak writes the separator. The first value starts at offset 1 and takes
    // the newline plus the indent. Later values start at offset 0 and take the comma too. For
    // example, at depth 1 the second value gets ",\n  ". This covers depths up to 64; deeper
    // levels take the slower path below.
    out_.append(kBreak, comma ? 0 : 1, indent + (comma ? 2 : 1));
    return;
  }
  if (comma) out_ += ',';
  out_ += '\n';
  out_.append(indent, ' ');
}

void JsonWriter::open(char bracket) {
  before_value();
  out_ += bracket;
  has_members_.push_back(false);
}

void JsonWriter::close(char bracket) {
  bool had_members = has_members_.back();
  has_members_.pop_back();
  // Only a container that holds values puts its closing bracket on a new line at the parent's
  // indent. An empty one closes at once as {} or [].
  if (had_members) {
    out_ += '\n';
    out_.append(2 * has_members_.size(), ' ');
  }
  out_ += bracket;
}

JsonWriter& JsonWriter::begin_object() { open('{'); return *this; }
JsonWriter& JsonWriter::end_object() { close('}'); return *this; }
JsonWriter& JsonWriter::begin_array() { open('['); return *this; }
JsonWriter& JsonWriter::end_array() { close(']'); return *this; }

JsonWriter& JsonWriter::key(std::string_view name) {
  // The name is written as a string value, so it receives the comma and indent. after_key_ then
  // makes the value that follows skip them.
  string(name);
  out_.append(": ", 2);
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::string(std::string_view utf8) {
  before_value();
  out_ += '"';
  // This fast path handles text that needs no escaping: it is copied whole in a single append.
  if (plain_ascii(utf8)) {
    out_.append(utf8);
    out_ += '"';
    return *this;
  }
  for (std::size_t i = 0; i < utf8.size();) {
    // Most texts are plain ASCII: a run of it goes in at once.
    std::size_t plain = i;
    while (plain < utf8.size()) {
      const unsigned char c = static_cast<unsigned char>(utf8[plain]);
      if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
      ++plain;
    }
    out_.append(utf8.data() + i, plain - i);
    i = plain;
    if (i == utf8.size()) break;
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    std::size_t length = utf8_sequence(utf8, i);
    // Each invalid byte becomes the UTF-8 encoding of U+FFFD, one byte at a time, so the output
    // stays valid UTF-8. For example, a lone 0xFF becomes one replacement character.
    if (length == 0) {
      out_ += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') {
      out_ += '\\';
      out_ += static_cast<char>(c);
    } else if (c == '\n') {
      out_ += "\\n";
    } else if (c == '\r') {
      out_ += "\\r";
    } else if (c == '\t') {
      out_ += "\\t";
    } else if (c < 0x20) {
      static const char* hex = "0123456789abcdef";
      out_ += "\\u00";
      out_ += hex[c >> 4];
      out_ += hex[c & 0xF];
    } else {
      // A valid multi-byte sequence is copied as it stands.
      out_.append(utf8.substr(i, length));
    }
    i += length;
  }
  out_ += '"';
  return *this;
}

// std::to_chars gives the shortest text that reads back as the same value,
// for a float as for a double.
template <typename Real>
void JsonWriter::append_shortest(std::string* out, Real value) {
  // NaN and the infinities are written as null, because JSON has no literal for them.
  if (!std::isfinite(value)) {
    out->append("null", 4);
    return;
  }
  char buffer[64];
  // A float is written as the float's own shortest form. For example, 0.1f comes out as 0.1 rather
  // than as the digits of its widened double.
  out->append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void JsonWriter::append_number(std::string* out, double value) { append_shortest(out, value); }
void JsonWriter::append_number(std::string* out, float value) { append_shortest(out, value); }
void JsonWriter::append_number(std::string* out, std::int64_t value) {
  // 24 characters hold the longest std::int64_t, which is 19 digits plus a sign.
  char buffer[24];
  out->append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

JsonWriter& JsonWriter::number(double value) {
  append_number(&value_text(), value);
  return *this;
}

JsonWriter& JsonWriter::number(float value) {
  append_number(&value_text(), value);
  return *this;
}

JsonWriter& JsonWriter::number(std::int64_t value) {
  append_number(&value_text(), value);
  return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
  before_value();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::null() {
  before_value();
  out_ += "null";
  return *this;
}

}  // namespace closeout
