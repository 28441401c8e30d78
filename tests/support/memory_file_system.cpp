/*
 * Keeps a whole directory tree in one map from lexically normal path to entry, each file holding
 * its bytes behind a shared pointer. add_directory and add_file build the tree, and find
 * normalises each lookup the same way, so "/d/./f" and "/d/f" reach the same entry. open_read
 * hands out a MemoryFile that shares those bytes, so replacing a file later leaves a file already
 * open unchanged. list scans the whole map for direct children.
 */
#include "support/memory_file_system.h"

#include <algorithm>
#include <cstring>

namespace closeout::test_support {
namespace {

// lexically_normal keeps a trailing separator as an empty filename ("/d/"); dropping it makes
// "/d/" and "/d" one key. The root "/" has no relative path and is left as it is.
std::filesystem::path normal(const std::filesystem::path& path) {
  std::filesystem::path out = path.lexically_normal();
  if (out.has_relative_path() && out.filename().empty()) out = out.parent_path();
  return out;
}

class MemoryFile final : public RandomAccessFile {
 public:
  explicit MemoryFile(std::shared_ptr<const std::vector<std::uint8_t>> bytes) : bytes_(std::move(bytes)) {}

  std::uint64_t size() const override { return bytes_->size(); }

  Status read_at(std::uint64_t offset, std::span<std::uint8_t> out, std::size_t* bytes_read) override {
    *bytes_read = 0;
    // A read at or past the end succeeds with 0 bytes, which marks end of file.
    if (offset >= bytes_->size()) return Status::Ok();
    // For a 10-byte file, an 8-byte buffer at offset 6 gets 4 bytes.
    const std::size_t n = std::min<std::uint64_t>(out.size(), bytes_->size() - offset);
    std::memcpy(out.data(), bytes_->data() + offset, n);
    *bytes_read = n;
    return Status::Ok();
  }

 private:
  std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
};

}  // namespace

// The loop in add_directory stops before the root, so only this line makes "/" an entry.
MemoryFileSystem::MemoryFileSystem() { entries_["/"] = Entry{true, nullptr}; }

void MemoryFileSystem::add_directory(const std::filesystem::path& path) {
  const std::filesystem::path key = normal(path);
  // Walks from the path up to, but not including, the root. Each ancestor that is missing or is a
  // file becomes a directory, and existing directories stay as they are.
  for (std::filesystem::path parent = key; parent != parent.parent_path(); parent = parent.parent_path()) {
    Entry& entry = entries_[parent];
    if (!entry.directory) entry = Entry{true, nullptr};
  }
}

void MemoryFileSystem::add_file(const std::filesystem::path& path, std::vector<std::uint8_t> bytes) {
  const std::filesystem::path key = normal(path);
  add_directory(key.parent_path());
  entries_[key] = Entry{false, std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))};
}

const MemoryFileSystem::Entry* MemoryFileSystem::find(const std::filesystem::path& path) const {
  const auto it = entries_.find(normal(path));
  return it == entries_.end() ? nullptr : &it->second;
}

Status MemoryFileSystem::open_read(const std::filesystem::path& path,
                                   std::unique_ptr<RandomAccessFile>* file) const {
  const Entry* entry = find(path);
  if (entry == nullptr) return Status::NotFound("no file " + path.string());
  if (entry->directory) return Status::IoError("cannot open " + path.string() + ": is a directory, not a file");
  *file = std::make_unique<MemoryFile>(entry->bytes);
  return Status::Ok();
}

EntryKind MemoryFileSystem::kind(const std::filesystem::path& path) const {
  const Entry* entry = find(path);
  if (entry == nullptr) return EntryKind::missing;
  return entry->directory ? EntryKind::directory : EntryKind::file;
}

Status MemoryFileSystem::list(const std::filesystem::path& directory, std::vector<std::string>* names) const {
  names->clear();
  const std::filesystem::path key = normal(directory);
  const Entry* entry = find(key);
  if (entry == nullptr || !entry->directory) return Status::IoError("cannot list " + directory.string());
  // path != key is needed because "/".parent_path() is "/": without it, listing the root would
  // name the root itself, with an empty name.
  for (const auto& [path, _] : entries_) {
    if (path != key && path.parent_path() == key) names->push_back(path.filename().string());
  }
  return Status::Ok();
}

Status MemoryFileSystem::canonical(const std::filesystem::path& directory, std::filesystem::path* out) const {
  // Only checks that an entry exists, file or directory, and gives back its normal form.
  if (find(directory) == nullptr) return Status::NotFound("cannot find " + directory.string());
  *out = normal(directory);
  return Status::Ok();
}

}  // namespace closeout::test_support
