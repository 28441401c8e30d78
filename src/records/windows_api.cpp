#include "records/windows_api.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace closeout::windows {

std::wstring widen(std::string_view utf8) {
  if (utf8.empty()) return {};
  // The system calls take an int count, so longer texts are cut to INT_MAX units.
  const int size = static_cast<int>(std::min<std::size_t>(utf8.size(), INT_MAX));
  // A null buffer asks only for the length; a failure gives 0, and so an empty result.
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), length);
  return out;
}

std::string narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(std::min<std::size_t>(utf16.size(), INT_MAX));
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, out.data(), length, nullptr, nullptr);
  return out;
}

std::string error_text(unsigned long code) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
      MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : std::wstring();
  if (buffer != nullptr) ::LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
  // When the system has no text for the code, the number itself is shown, e.g. "Windows error 5".
  if (text.empty()) return "Windows error " + std::to_string(code);
  return narrow(text);
}

std::wstring extended_path(const std::filesystem::path& path) {
  const std::wstring& given = path.native();
  if (given.rfind(L"\\\\?\\", 0) == 0) return given;
  // GetFullPathNameW makes the path absolute and resolves "." and ".." and
  // "/", which the \\?\ form takes literally.
  std::vector<wchar_t> full(given.size() + MAX_PATH);
  // When the buffer is too small, GetFullPathNameW returns the size needed including the
  // terminator. When the path fits, it returns the length without it. The loop grows the buffer to
  // the asked size until the result fits, then drops the spare space.
  for (;;) {
    const DWORD length = ::GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return given;  // the call that uses it reports the error
    if (length < full.size()) {
      full.resize(length);
      break;
    }
    full.resize(length);
  }
  const std::wstring absolute(full.begin(), full.end());
  if (absolute.rfind(L"\\\\.\\", 0) == 0) return absolute;  // a device
  // A share path \\server\share\x becomes \\?\UNC\server\share\x, with the two leading backslashes
  // replaced by the UNC prefix.
  if (absolute.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + absolute.substr(2);
  return L"\\\\?\\" + absolute;
}

}  // namespace closeout::windows
