#pragma once
// Texts in this program are UTF-8. On Windows a std::filesystem::path made
// from a plain std::string is decoded in the C library's locale, not as
// UTF-8 (MinGW's libstdc++), so "Peña" would name another folder; a path
// made from a text goes through path_from_utf8. path::string() gives UTF-8
// there already.

#include <filesystem>
#include <string>
#include <string_view>

namespace closeout {

inline std::filesystem::path path_from_utf8(std::string_view text) {
#ifdef _WIN32
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
#else
  return std::filesystem::path(std::string(text));
#endif
}

}  // namespace closeout
