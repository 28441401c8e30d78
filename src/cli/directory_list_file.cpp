/*
 * Reads a --dirs-from list from standard input or from a file, then splits it into directory
 * texts. read_directory_list deals with where the bytes come from and prefixes each error with the
 * option and the name. parse_directory_list only splits, checks and filters the lines. Directories
 * are appended to the caller's vector. On an error, the lines before the bad one have already been
 * appended.
 */
#include "cli/directory_list_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "records/utf8_path.h"

namespace closeout {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Well-formed UTF-8 without NUL (a NUL ends a path on every system).
bool is_utf8_text(std::string_view text) {
  // Decodes one code point per step: the lead byte gives the length and its payload bits, and each
  // continuation byte adds six more bits. Example: C3 A9 has lead C3, giving length 2 and code
  // 0x03; A9 adds 0x29, so the code is 0xE9, which is at least 0x80 and accepted.
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned int code = 0;
    if (lead == 0) return false;
    if (lead < 0x80) length = 1, code = lead;
    else if ((lead & 0xE0) == 0xC0) length = 2, code = lead & 0x1Fu;
    else if ((lead & 0xF0) == 0xE0) length = 3, code = lead & 0x0Fu;
    else if ((lead & 0xF8) == 0xF0) length = 4, code = lead & 0x07u;
    else return false;
    // A sequence cut short by the end of the line fails instead of reading past it.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not text.
    constexpr unsigned int kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    i += length;
  }
  return true;
}

}  // namespace

Status parse_directory_list(std::string_view text, std::vector<std::string>* directories) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::size_t number = 0;
  while (!text.empty()) {
    // When no LF remains, end is npos and substr takes the rest, so a last line without a line end
    // still counts.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    // Only one trailing CR is dropped, which makes CR LF lines equal to LF lines.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!is_utf8_text(line)) return Status::IoError("line " + std::to_string(number) + " is not UTF-8 text");
    const std::size_t first = line.find_first_not_of(" \t");
    // Skipped lines are still counted, so error line numbers match the file. A kept line keeps its
    // surrounding blanks.
    if (first == std::string_view::npos || line[first] == '#') continue;
    directories->emplace_back(line);
  }
  return Status::Ok();
}

Status read_directory_list(const std::string& name, std::istream& standard_input,
                           std::vector<std::string>* directories) {
  std::string text;
  if (name == "-") {
    text.assign(std::istreambuf_iterator<char>(standard_input), std::istreambuf_iterator<char>());
    // Only bad() is an error here; reaching end of input is the normal way reading stops.
    if (standard_input.bad()) return Status::IoError("--dirs-from -: standard input could not be read");
  } else {
    const std::filesystem::path path = path_from_utf8(name);
    std::error_code kind_error;
    // Folders are refused with their own message. If the kind cannot be found out, the error is
    // ignored and the open below reports the problem instead.
    if (std::filesystem::is_directory(path, kind_error)) {
      return Status::IoError("--dirs-from " + name + " is a folder, not a list of directories");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return Status::IoError("--dirs-from " + name + " could not be read: " + std::strerror(errno));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) return Status::IoError("--dirs-from " + name + " could not be read");
    text = bytes.str();
  }
  const Status parsed = parse_directory_list(text, directories);
  // The parse error gets the option and list name in front of it.
  if (!parsed.ok()) return Status::IoError("--dirs-from " + name + ": " + parsed.message());
  return parsed;
}

}  // namespace closeout
