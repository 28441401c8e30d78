#pragma once
// What the Windows parts of the core share: UTF-8 and UTF-16 texts, the
// system's own error texts, and paths in the form that the ...W calls take
// without the 260-character limit. Windows only.

#include <filesystem>
#include <string>
#include <string_view>

namespace closeout::windows {

// Whole texts; an invalid sequence becomes U+FFFD, never an exception.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// The system's text for a GetLastError() code ("The system cannot find the
// file specified."), in UTF-8 and without the trailing line break.
std::string error_text(unsigned long code);

// An absolute path with the \\?\ prefix (\\?\UNC\ for a share): no length
// limit, and "CON" or "AUX" are ordinary names there. Relative paths start
// from the process's current directory.
std::wstring extended_path(const std::filesystem::path& path);

}  // namespace closeout::windows
