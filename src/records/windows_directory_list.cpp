/*
 * Replaces the directory list on Windows by writing a temporary file beside it, flushing that file
 * and renaming it over the old list. Names are drawn from a randomly seeded generator until
 * CreateFileW with CREATE_NEW makes a file that did not exist. From then on, the fail lambda
 * closes the handle if it is still open and deletes the temporary before returning, so every later
 * failure removes it.
 */
#include "records/windows_directory_list.h"

#include <windows.h>

#include <algorithm>
#include <random>
#include <string>

#include "records/windows_api.h"

namespace closeout::windows {
namespace {

std::string os_error(const std::string& what, const std::filesystem::path& path, DWORD error) {
  return what + " " + path.string() + ": " + error_text(error);
}

Status not_saved(const std::string& reason) {
  return Status::IoError("the directory list was not saved: " + reason);
}

// ".dirfiles.ybx.XXXXXX" with six random letters and digits, as beside the
// list on other systems.
std::wstring temporary_name(const std::filesystem::path& file, std::mt19937& random) {
  // sizeof counts the terminating NUL, so the range 0 to sizeof - 2 (0 to 61) picks only the 62
  // letters and digits.
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::wstring name = L"." + file.filename().native() + L".";
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
  for (int i = 0; i < 6; ++i) name += static_cast<wchar_t>(kLetters[pick(random)]);
  return name;
}

}  // namespace

Status replace_directory_list(const std::filesystem::path& file, const std::vector<std::uint8_t>& content) {
  const std::filesystem::path directory =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(L".");
  std::random_device seed;
  std::mt19937 random(seed());
  std::filesystem::path temp;
  HANDLE handle = INVALID_HANDLE_VALUE;
  DWORD error = ERROR_FILE_EXISTS;
  // Only a name collision leads to another try, up to 100 names; any other error ends the loop at
  // once.
  for (int attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
    temp = directory / temporary_name(file, random);
    // No sharing: nobody reads the new list before it is whole.
    handle = ::CreateFileW(extended_path(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    error = handle == INVALID_HANDLE_VALUE ? ::GetLastError() : ERROR_SUCCESS;
  }
  if (handle == INVALID_HANDLE_VALUE) return not_saved(os_error("cannot write in", directory, error));

  const std::wstring temp_path = extended_path(temp);
  auto fail = [&](const std::string& reason) {
    if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    ::DeleteFileW(temp_path.c_str());
    return not_saved(reason);
  };
  std::size_t done = 0;
  while (done < content.size()) {
    // WriteFile takes a DWORD count, so the content goes out in pieces of at most 1 GiB; a short
    // write simply loops for the rest.
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(content.size() - done, DWORD{1} << 30));
    DWORD written = 0;
    if (!::WriteFile(handle, content.data() + done, wanted, &written, nullptr)) {
      return fail(os_error("cannot write", temp, ::GetLastError()));
    }
    done += written;
  }
  // Flushing before the rename puts the content on disk before it becomes the list.
  if (!::FlushFileBuffers(handle)) return fail(os_error("cannot write", temp, ::GetLastError()));
  // Clearing handle first stops fail from closing it a second time if CloseHandle reports an
  // error.
  const HANDLE closing = std::exchange(handle, INVALID_HANDLE_VALUE);
  if (!::CloseHandle(closing)) return fail(os_error("cannot write", temp, ::GetLastError()));
  // One step that either leaves the old list or puts the new one in its
  // place; write-through returns only once the move is on the disk.
  if (!::MoveFileExW(temp_path.c_str(), extended_path(file).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    // The old list stays as it was; fail deletes the temporary.
    return fail(os_error("cannot replace", file, ::GetLastError()));
  }
  return Status::Ok();
}

}  // namespace closeout::windows
