// The real file system on Windows: the UTF-16 calls, read-only. Files are
// opened sharing read, write and delete with everyone, so a data file that
// Yardkeep holds open (and writes) while we read is read, not refused, and
// our reading never stops Yardkeep from writing, renaming or deleting it.
// Paths go to the system in the \\?\ form: folders deeper than 260
// characters work.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "records/file_system.h"
#include "records/windows_api.h"

namespace closeout {
namespace {

using windows::error_text;
using windows::extended_path;

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string describe(const std::string& what, const std::filesystem::path& path, DWORD error) {
  return what + " " + path.string() + ": " + error_text(error);
}

bool is_not_found(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) ::CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  HANDLE release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE handle_;
};

// Opens anything, a folder too, only to ask about it; reparse points
// (symbolic links, junctions) are followed.
HANDLE open_for_attributes(const std::filesystem::path& path) {
  return ::CreateFileW(extended_path(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

class WindowsRandomAccessFile final : public RandomAccessFile {
 public:
  WindowsRandomAccessFile(HANDLE handle, std::uint64_t size, std::filesystem::path path)
      : handle_(handle), size_(size), path_(std::move(path)) {}

  std::uint64_t size() const override { return size_; }

  // ReadFile at an offset given in the OVERLAPPED: no shared file position,
  // so one open file serves any number of readers, as pread does.
  Status read_at(std::uint64_t offset, std::span<std::uint8_t> out, std::size_t* bytes_read) override {
    std::size_t done = 0;
    while (done < out.size()) {
      const std::uint64_t at = offset + done;
      OVERLAPPED position{};
      position.Offset = static_cast<DWORD>(at);
      position.OffsetHigh = static_cast<DWORD>(at >> 32);
      const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(out.size() - done, DWORD{1} << 30));
      DWORD got = 0;
      if (!::ReadFile(handle_.get(), out.data() + done, wanted, &got, &position)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_HANDLE_EOF) break;
        *bytes_read = done;
        return Status::IoError(describe("cannot read", path_, error));
      }
      if (got == 0) break;  // end of file
      done += got;
    }
    *bytes_read = done;
    return Status::Ok();
  }

 private:
  Handle handle_;
  std::uint64_t size_;
  std::filesystem::path path_;
};

class WindowsFileSystem final : public FileSystem {
 public:
  Status open_read(const std::filesystem::path& path, std::unique_ptr<RandomAccessFile>* file) const override {
    Handle handle(::CreateFileW(extended_path(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) {
      const DWORD error = ::GetLastError();
      if (is_not_found(error)) return Status::NotFound(describe("no file", path, error));
      // A folder cannot be opened as a file: say so rather than "access denied".
      if (error == ERROR_ACCESS_DENIED && kind(path) == EntryKind::directory) {
        return Status::IoError("cannot open " + path.string() + ": is a directory, not a file");
      }
      return Status::IoError(describe("cannot open", path, error));
    }
    // A device (a name like "CON" or a pipe) is no record file.
    if (::GetFileType(handle.get()) != FILE_TYPE_DISK) {
      return Status::IoError("cannot open " + path.string() + ": is not a regular file");
    }
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle.get(), &size)) return Status::IoError(describe("cannot open", path, ::GetLastError()));
    *file = std::make_unique<WindowsRandomAccessFile>(handle.release(), static_cast<std::uint64_t>(size.QuadPart),
                                                      path);
    return Status::Ok();
  }

  EntryKind kind(const std::filesystem::path& path) const override {
    const DWORD attributes = ::GetFileAttributesW(extended_path(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::missing;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return of(attributes);
    // A link: what it leads to, or missing when it leads nowhere.
    Handle handle(open_for_attributes(path));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle.valid() || !::GetFileInformationByHandle(handle.get(), &info)) return EntryKind::missing;
    return of(info.dwFileAttributes);
  }

  Status list(const std::filesystem::path& directory, std::vector<std::string>* names) const override {
    names->clear();
    std::wstring pattern = extended_path(directory);
    if (pattern.empty() || pattern.back() != L'\\') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW entry{};
    HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                       FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
      const DWORD error = ::GetLastError();
      // The root of an empty drive has not even "." and "..".
      if (error == ERROR_FILE_NOT_FOUND && kind(directory) == EntryKind::directory) return Status::Ok();
      return Status::IoError(describe("cannot list", directory, error));
    }
    DWORD error = ERROR_NO_MORE_FILES;
    do {
      const std::wstring_view name(entry.cFileName);
      if (name != L"." && name != L"..") names->push_back(windows::narrow(name));
    } while (::FindNextFileW(search, &entry) || (error = ::GetLastError()) != ERROR_NO_MORE_FILES);
    ::FindClose(search);
    if (error != ERROR_NO_MORE_FILES) {
      names->clear();
      return Status::IoError(describe("cannot list", directory, error));
    }
    return Status::Ok();
  }

  // Two texts name the same folder when the volume and the file index are
  // the same, whatever their spelling: case, 8.3 short names, links,
  // another drive letter for the same disk (SUBST) or a share of it.
  Status canonical(const std::filesystem::path& directory, std::filesystem::path* out) const override {
    Handle handle(open_for_attributes(directory));
    if (!handle.valid()) return Status::NotFound(describe("cannot find", directory, ::GetLastError()));
    char identity[64];
    FILE_ID_INFO id{};
    if (::GetFileInformationByHandleEx(handle.get(), FileIdInfo, &id, sizeof id)) {
      std::snprintf(identity, sizeof identity, "volume-%016llx-file-", id.VolumeSerialNumber);
      std::string text = identity;
      for (BYTE byte : id.FileId.Identifier) {
        std::snprintf(identity, sizeof identity, "%02x", byte);
        text += identity;
      }
      *out = text;
      return Status::Ok();
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle.get(), &info)) {
      return Status::NotFound(describe("cannot find", directory, ::GetLastError()));
    }
    std::snprintf(identity, sizeof identity, "volume-%08lx-file-%08lx%08lx", info.dwVolumeSerialNumber,
                  info.nFileIndexHigh, info.nFileIndexLow);
    *out = std::string(identity);
    return Status::Ok();
  }

 private:
  static EntryKind of(DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return EntryKind::directory;
    if (attributes & FILE_ATTRIBUTE_DEVICE) return EntryKind::other;
    return EntryKind::file;
  }
};

}  // namespace

const FileSystem& real_file_system() {
  static const WindowsFileSystem instance;
  return instance;
}

}  // namespace closeout
