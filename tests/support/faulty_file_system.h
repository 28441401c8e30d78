#pragma once
// A FileSystem over the real one that fails on request, for the error paths:
// an open or a read that fails (by file name, or the Nth of the run), a file
// whose permissions deny reading, a directory that cannot be listed, a
// directory that vanishes part way through a run. It also logs every open
// and read, so that a test can first run cleanly, then fail each step in turn.

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "records/file_system.h"

namespace closeout::test_support {

class FaultyFileSystem final : public FileSystem {
 public:
  explicit FaultyFileSystem(const FileSystem& base = real_file_system());

  // Opens of any file with this name (in any directory), or of exactly this
  // path when it has more than one component, fail with an io_error.
  void fail_open(std::string file_name_or_path) { state_->failing_opens.insert(std::move(file_name_or_path)); }
  // Reads of files with this name fail with an io_error once `from_offset` is reached.
  void fail_read(std::string file_name, std::uint64_t from_offset = 0) {
    state_->failing_reads[std::move(file_name)] = from_offset;
  }
  void fail_list(std::filesystem::path directory) {
    state_->failing_lists.insert(std::move(directory));
  }
  // The nth open, or the nth read_at, of this file system (counting from 1) fails.
  void fail_nth_open(int n) { state_->failing_open_number = n; }
  void fail_nth_read(int n) { state_->failing_read_number = n; }
  // Opens of files with this name (or path, as for fail_open) fail as the
  // real file system reports a file its permissions do not let us read.
  void deny(std::string file_name_or_path) { state_->denied.insert(std::move(file_name_or_path)); }
  // After `calls` more calls that touch `directory` or anything in it (kind,
  // list, canonical, open), the directory is gone: as when a disk is pulled
  // out or a share drops. Open files stay readable, as they do on POSIX.
  void vanish_after(std::filesystem::path directory, int calls) {
    state_->vanishing = std::move(directory);
    state_->calls_before_vanishing = calls;
  }

  // read_at calls so far on files with this name.
  int reads_of(const std::string& file_name) const;
  // Every open and read_at so far, in order, by path (failed ones included).
  const std::vector<std::filesystem::path>& opens() const { return state_->open_log; }
  const std::vector<std::filesystem::path>& reads() const { return state_->read_log; }
  // Calls so far that touched `directory` or anything in it.
  int calls_touching(const std::filesystem::path& directory) const;

  Status open_read(const std::filesystem::path& path,
                   std::unique_ptr<RandomAccessFile>* file) const override;
  EntryKind kind(const std::filesystem::path& path) const override;
  Status list(const std::filesystem::path& directory,
              std::vector<std::string>* names) const override;
  Status canonical(const std::filesystem::path& directory,
                   std::filesystem::path* out) const override;

  struct State {
    std::mutex reading;  // reads may come from several threads at once
    std::set<std::string> failing_opens;
    std::map<std::string, std::uint64_t> failing_reads;
    std::set<std::filesystem::path> failing_lists;
    std::set<std::string> denied;
    int failing_open_number = 0;
    int failing_read_number = 0;
    std::filesystem::path vanishing;
    int calls_before_vanishing = 0;
    int calls_in_vanishing = 0;
    std::map<std::string, int> reads;
    std::vector<std::filesystem::path> open_log;
    std::vector<std::filesystem::path> read_log;
    std::vector<std::filesystem::path> touch_log;  // kind, list, canonical, open
  };

 private:
  // Logs a call on `path`; true when the path lies in a directory that has vanished.
  bool touch(const std::filesystem::path& path) const;

  const FileSystem& base_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace closeout::test_support
