#pragma once
// The file operations the core needs, behind an interface so that tests can
// inject faults (a failing open or read, a directory that vanishes).
// Every access is read-only; nothing here can create or change a data file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "status.h"

namespace closeout {

class RandomAccessFile {
 public:
  virtual ~RandomAccessFile() = default;
  virtual std::uint64_t size() const = 0;
  // Reads out.size() bytes at offset. Fewer bytes than asked (the file ended)
  // is not an error: the count read is stored in *bytes_read.
  virtual Status read_at(std::uint64_t offset, std::span<std::uint8_t> out,
                         std::size_t* bytes_read) = 0;
};

// unreachable: whether anything is there cannot be told (a name too long
// for the system, a folder on the way that may not be searched).
enum class EntryKind { missing, file, directory, other, unreachable };

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens a regular file for reading. A missing file gives Status::NotFound;
  // a directory or anything else that is not a regular file is an io_error.
  virtual Status open_read(const std::filesystem::path& path,
                           std::unique_ptr<RandomAccessFile>* file) const = 0;
  virtual EntryKind kind(const std::filesystem::path& path) const = 0;
  // Names of the entries of a directory (not "." or ".."). Error when the
  // directory cannot be listed.
  virtual Status list(const std::filesystem::path& directory,
                      std::vector<std::string>* names) const = 0;
  // A canonical form of an existing directory, to tell two spellings apart.
  virtual Status canonical(const std::filesystem::path& directory,
                           std::filesystem::path* out) const = 0;
};

// The real file system, read-only (POSIX open with O_RDONLY, pread).
const FileSystem& real_file_system();

}  // namespace closeout
