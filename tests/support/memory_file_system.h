#pragma once
// A FileSystem held in memory, for the fuzz targets: building a data
// directory out of the fuzzer's bytes must not touch the disk, and every run
// starts from nothing. Paths are absolute and compared as written.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "records/file_system.h"

namespace closeout::test_support {

class MemoryFileSystem final : public FileSystem {
 public:
  MemoryFileSystem();  // holds only the root "/"

  // Adds a directory and its parents; an existing file of that name is replaced.
  void add_directory(const std::filesystem::path& path);
  // Adds (or replaces) a file, making its parent directories.
  void add_file(const std::filesystem::path& path, std::vector<std::uint8_t> bytes);

  Status open_read(const std::filesystem::path& path,
                   std::unique_ptr<RandomAccessFile>* file) const override;
  EntryKind kind(const std::filesystem::path& path) const override;
  Status list(const std::filesystem::path& directory,
              std::vector<std::string>* names) const override;
  Status canonical(const std::filesystem::path& directory,
                   std::filesystem::path* out) const override;

 private:
  struct Entry {
    bool directory = false;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // files only
  };
  const Entry* find(const std::filesystem::path& path) const;

  std::map<std::filesystem::path, Entry> entries_;  // by lexically normal path
};

}  // namespace closeout::test_support
