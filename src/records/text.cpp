/*
 * Converts between the single-byte Windows-1252 texts of the record files and UTF-8, and maps
 * their letter case. Decoding goes byte by byte through code_point_of and then append_utf8.
 * Encoding walks the UTF-8 with next_code_point and maps each code point back through byte_of, so
 * both directions share the one table for the bytes 0x80 to 0x9F. Case mapping stays within single
 * bytes: the ASCII and accented ranges are shifted by 0x20, and four irregular pairs are looked
 * up.
 */
#include "records/text.h"

#include <array>
#include <cstdint>
#include <optional>

namespace closeout {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code points of the bytes 0x80 to 0x9F; 0 marks the five undefined bytes.
constexpr std::array<char32_t, 32> kHighControlBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t code_point_of(unsigned char byte) {
  // NUL maps to U+FFFD rather than U+0000, so no NUL ever reaches the UTF-8 output.
  if (byte == 0) return kReplacement;
  if (byte >= 0x80 && byte <= 0x9F) {
    const char32_t mapped = kHighControlBlock[byte - 0x80];
    return mapped == 0 ? kReplacement : mapped;
  }
  // Every other byte, 0x01 to 0x7F and 0xA0 to 0xFF, has the code point of the same number.
  return byte;
}

std::optional<unsigned char> byte_of(char32_t code_point) {
  // These ranges are their own code points, so U+00E9 gives the byte 0xE9. U+0080 to U+009F are
  // not passed through here; they get a byte only if the table holds them.
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<unsigned char>(code_point);
  }
  // A linear search over 32 entries; the index i gives back the byte 0x80 + i.
  for (std::size_t i = 0; i < kHighControlBlock.size(); ++i) {
    if (kHighControlBlock[i] != 0 && kHighControlBlock[i] == code_point) {
      return static_cast<unsigned char>(0x80 + i);
    }
  }
  return std::nullopt;
}

// Encodes one code point in 1 to 4 bytes. For example, U+00E9 is below 0x800, so it takes two
// bytes: 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
void append_utf8(char32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one well-formed UTF-8 sequence at *pos and advances past it. A
// malformed sequence (stray continuation byte, overlong form, surrogate,
// beyond U+10FFFF, cut short) gives nullopt and advances by one byte.
std::optional<char32_t> next_code_point(std::string_view utf8, std::size_t* pos) {
  // The caller must keep *pos below utf8.size(); each loop that calls this checks it before the
  // call.
  const auto lead = static_cast<unsigned char>(utf8[*pos]);
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++*pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    // minimum is the smallest code point that needs this length, so anything below it is an
    // overlong form. For example, C0 80 gives 0 and is refused.
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++*pos;
    return std::nullopt;
  }
  // A sequence cut short by the end of the text advances only one byte, so its continuation bytes
  // are then each rejected on their own.
  if (*pos + length > utf8.size()) {
    ++*pos;
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[*pos + i]);
    if ((next & 0xC0) != 0x80) {
      ++*pos;
      return std::nullopt;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    // Advancing one byte on any error means each bad byte gives its own nullopt. The callers
    // therefore write one U+FFFD or one '?' per bad byte.
    ++*pos;
    return std::nullopt;
  }
  *pos += length;
  return cp;
}

// Windows-1252 letters whose other case is not simply 0x20 away.
struct CasePair {
  unsigned char upper;
  unsigned char lower;
};
constexpr std::array<CasePair, 4> kIrregularLetters = {{
    {0x8A, 0x9A},  // S caron
    {0x8C, 0x9C},  // OE
    {0x8E, 0x9E},  // Z caron
    {0x9F, 0xFF},  // Y diaeresis
}};

unsigned char upper_byte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  // 0xE0 to 0xFE shift down to 0xC0 to 0xDE, except 0xF7, which is left alone. 0xFF lies outside
  // this range and reaches 0x9F through the pairs below.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  for (const CasePair& pair : kIrregularLetters) {
    if (c == pair.lower) return pair.upper;
  }
  return c;
}

unsigned char lower_byte(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  // 0xDF lies outside this range and has no pair, so it stays as it is.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  for (const CasePair& pair : kIrregularLetters) {
    if (c == pair.upper) return pair.lower;
  }
  return c;
}

template <typename Map>
std::string map_bytes(std::string_view text, Map map) {
  // Copies the text first, then maps each byte in place; the length never changes.
  std::string out(text);
  for (char& c : out) c = static_cast<char>(map(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string to_upper_cp1252(std::string_view text) { return map_bytes(text, upper_byte); }

std::string to_lower_cp1252(std::string_view text) { return map_bytes(text, lower_byte); }

std::string cp1252_to_utf8(std::string_view bytes) {
  std::string out;
  // The reserved size is only a lower bound: every code point produced is below 0x10000, so the
  // output can grow to three times the input.
  out.reserve(bytes.size());
  for (char c : bytes) append_utf8(code_point_of(static_cast<unsigned char>(c)), &out);
  return out;
}

std::string cp1252_for_display(std::string_view bytes) {
  // Printable ASCII, as most record texts are, stays as it is.
  bool printable_ascii = true;
  // Whether char is signed or not, a byte of 0x80 or above fails one of these tests, so any
  // non-ASCII byte takes the slow path.
  for (char c : bytes) printable_ascii = printable_ascii && c >= 0x20 && c < 0x7F;
  if (printable_ascii) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    append_utf8(byte < 0x20 || byte == 0x7F ? kReplacement : code_point_of(byte), &out);
  }
  return out;
}

std::string utf8_for_display(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::optional<char32_t> cp = next_code_point(utf8, &pos);
    // Control covers C0, DEL and C1 as code points (U+0080 to U+009F), not the Windows-1252 bytes
    // of that range.
    const bool control = cp && (*cp < 0x20 || (*cp >= 0x7F && *cp < 0xA0));
    append_utf8(cp && !control ? *cp : kReplacement, &out);
  }
  return out;
}

std::string utf8_to_cp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::optional<char32_t> cp = next_code_point(utf8, &pos);
    // A code point with no Windows-1252 byte and a malformed byte each give one '?'; for example,
    // a lone 0xFF byte gives '?'.
    const std::optional<unsigned char> byte = cp ? byte_of(*cp) : std::nullopt;
    out.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return out;
}

std::size_t utf8_length(std::string_view utf8) {
  std::size_t count = 0;
  // A malformed byte counts as one character, because next_code_point advances one byte; "a"
  // followed by a lone 0x80 counts 2.
  for (std::size_t pos = 0; pos < utf8.size(); ++count) next_code_point(utf8, &pos);
  return count;
}

}  // namespace closeout
