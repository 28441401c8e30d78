/*
 * Wraps a base FileSystem and injects failures chosen through one State object, which the file
 * system and every file it opens hold through shared_ptr, so read faults and read counts also
 * apply to files opened earlier. Each open, kind, list and canonical call first goes through
 * touch, which logs the path and reports whether it lies in the vanished directory. After that,
 * each call checks its own configured faults before passing the call to the base. Reads are
 * counted and logged under the state's mutex, then forwarded unless a fault applies.
 */
#include "support/faulty_file_system.h"

#include <algorithm>

namespace closeout::test_support {
namespace {

// Compares whole components: "/a/b" and "/a" itself lie in "/a", but "/ab" does not. An empty
// directory matches nothing, so vanishing stays off until vanish_after is called.
bool lies_in(const std::filesystem::path& path, const std::filesystem::path& directory) {
  if (directory.empty()) return false;
  const auto [end, _] = std::mismatch(directory.begin(), directory.end(), path.begin(), path.end());
  return end == directory.end();
}

class FaultyFile final : public RandomAccessFile {
 public:
  FaultyFile(std::unique_ptr<RandomAccessFile> base, std::filesystem::path path,
             std::shared_ptr<FaultyFileSystem::State> state)
      : base_(std::move(base)), path_(std::move(path)), name_(path_.filename().string()),
        state_(std::move(state)) {}

  std::uint64_t size() const override { return base_->size(); }

  Status read_at(std::uint64_t offset, std::span<std::uint8_t> out,
                 std::size_t* bytes_read) override {
    // The lock covers only the counters, the logs and the decision; the base read runs after it is
    // released.
    bool fails = false;
    {
      const std::lock_guard<std::mutex> one_at_a_time(state_->reading);
      ++state_->reads[name_];
      state_->read_log.push_back(path_);
      const auto failing = state_->failing_reads.find(name_);
      // A fault set by name hits any read whose range ends past from_offset: with 100, a 64-byte
      // read at 40 ends at 104 and fails, while one at 0 ends at 64 and passes. The numbered fault
      // counts read_at calls across every file, because read_log is shared; its default 0 never
      // matches, since the log already holds at least one entry here.
      fails = (failing != state_->failing_reads.end() && offset + out.size() > failing->second) ||
              static_cast<int>(state_->read_log.size()) == state_->failing_read_number;
    }
    if (fails) {
      *bytes_read = 0;
      return Status::IoError("cannot read " + path_.string() + ": injected fault");
    }
    return base_->read_at(offset, out, bytes_read);
  }

 private:
  std::unique_ptr<RandomAccessFile> base_;
  std::filesystem::path path_;
  std::string name_;
  std::shared_ptr<FaultyFileSystem::State> state_;
};

}  // namespace

FaultyFileSystem::FaultyFileSystem(const FileSystem& base) : base_(base) {}

// Uses find rather than operator[], so asking about an unread name gives 0 and adds no entry.
int FaultyFileSystem::reads_of(const std::string& file_name) const {
  const auto it = state_->reads.find(file_name);
  return it == state_->reads.end() ? 0 : it->second;
}

int FaultyFileSystem::calls_touching(const std::filesystem::path& directory) const {
  return static_cast<int>(std::count_if(state_->touch_log.begin(), state_->touch_log.end(),
                                        [&](const auto& path) { return lies_in(path, directory); }));
}

bool FaultyFileSystem::touch(const std::filesystem::path& path) const {
  // Every call is logged, inside the vanishing directory or not, so calls_touching can count any
  // directory afterwards.
  state_->touch_log.push_back(path);
  if (!lies_in(path, state_->vanishing)) return false;
  // With calls_before_vanishing 2, the first two touching calls pass and the third and every later
  // one report the directory gone.
  return ++state_->calls_in_vanishing > state_->calls_before_vanishing;
}

Status FaultyFileSystem::open_read(const std::filesystem::path& path,
                                   std::unique_ptr<RandomAccessFile>* file) const {
  const std::string name = path.filename().string();
  // Logged before any check, so opens() includes failed opens and failing_open_number counts them.
  state_->open_log.push_back(path);
  // The vanishing check comes first, so a vanished directory reports not found rather than an
  // injected fault.
  if (touch(path)) return Status::NotFound("no file " + path.string() + ": No such file or directory");
  if (state_->failing_opens.count(name) != 0 || state_->failing_opens.count(path.string()) != 0 ||
      static_cast<int>(state_->open_log.size()) == state_->failing_open_number) {
    return Status::IoError("cannot open " + path.string() + ": injected fault");
  }
  // A denial applies only where the base holds a real file; otherwise the base's own answer
  // stands. base_.kind is called directly, so this check is not logged as a further touch.
  if ((state_->denied.count(name) != 0 || state_->denied.count(path.string()) != 0) &&
      base_.kind(path) == EntryKind::file) {
    return Status::IoError("cannot open " + path.string() + ": Permission denied");
  }
  std::unique_ptr<RandomAccessFile> base_file;
  Status status = base_.open_read(path, &base_file);
  if (!status.ok()) return status;
  *file = std::make_unique<FaultyFile>(std::move(base_file), path, state_);
  return Status::Ok();
}

EntryKind FaultyFileSystem::kind(const std::filesystem::path& path) const {
  if (touch(path)) return EntryKind::missing;
  return base_.kind(path);
}

Status FaultyFileSystem::list(const std::filesystem::path& directory,
                              std::vector<std::string>* names) const {
  // Cleared first, so a caller sees an empty list on every failure.
  names->clear();
  if (touch(directory)) {
    return Status::IoError("cannot list " + directory.string() + ": No such file or directory");
  }
  if (state_->failing_lists.count(directory) != 0) {
    return Status::IoError("cannot list " + directory.string() + ": injected fault");
  }
  return base_.list(directory, names);
}

Status FaultyFileSystem::canonical(const std::filesystem::path& directory,
                                   std::filesystem::path* out) const {
  if (touch(directory)) {
    return Status::NotFound("cannot find " + directory.string() + ": No such file or directory");
  }
  return base_.canonical(directory, out);
}

}  // namespace closeout::test_support
