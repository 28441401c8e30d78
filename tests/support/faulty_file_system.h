#pragma once
// A FileSystem over the real one that fails on request, for the error paths:
// an open or a read that fails, a directory that cannot be listed. It also
// counts reads, for tests that care how often a file is read.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "records/file_system.h"

namespace closeout::test_support {

class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(const FileSystem& base = real_file_system());

  // Opens of any file with this name (in any directory) fail with an io_error.
  void fail_open(std::string file_name) { state_->failing_opens.insert(std::move(file_name)); }
  // Reads of files with this name fail with an io_error once `from_offset` is reached.
  void fail_read(std::string file_name, std::uint64_t from_offset = 0) {
    state_->failing_reads[std::move(file_name)] = from_offset;
  }
  void fail_list(std::filesystem::path directory) {
    state_->failing_lists.insert(std::move(directory));
  }
  // read_at calls so far on files with this name.
  int reads_of(const std::string& file_name) const;

  Status open_read(const std::filesystem::path& path,
                   std::unique_ptr<RandomAccessFile>* file) const override;
  EntryKind kind(const std::filesystem::path& path) const override { return base_.kind(path); }
  Status list(const std::filesystem::path& directory,
              std::vector<std::string>* names) const override;
  Status canonical(const std::filesystem::path& directory,
                   std::filesystem::path* out) const override {
    return base_.canonical(directory, out);
  }

  struct State {
    std::set<std::string> failing_opens;
    std::map<std::string, std::uint64_t> failing_reads;
    std::set<std::filesystem::path> failing_lists;
    std::map<std::string, int> reads;
  };

 private:
  const FileSystem& base_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace closeout::test_support
