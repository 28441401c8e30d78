#include "support/faulty_file_system.h"

namespace closeout::test_support {
namespace {

class FaultyFile final : public RandomAccessFile {
 public:
  FaultyFile(std::unique_ptr<RandomAccessFile> base, std::string name,
             std::shared_ptr<FaultyFileSystem::State> state)
      : base_(std::move(base)), name_(std::move(name)), state_(std::move(state)) {}

  std::uint64_t size() const override { return base_->size(); }

  Status read_at(std::uint64_t offset, std::span<std::uint8_t> out,
                 std::size_t* bytes_read) override {
    ++state_->reads[name_];
    const auto failing = state_->failing_reads.find(name_);
    if (failing != state_->failing_reads.end() && offset + out.size() > failing->second) {
      *bytes_read = 0;
      return Status::IoError("cannot read " + name_ + ": injected fault");
    }
    return base_->read_at(offset, out, bytes_read);
  }

 private:
  std::unique_ptr<RandomAccessFile> base_;
  std::string name_;
  std::shared_ptr<FaultyFileSystem::State> state_;
};

}  // namespace

FaultyFileSystem::FaultyFileSystem(const FileSystem& base) : base_(base) {}

int FaultyFileSystem::reads_of(const std::string& file_name) const {
  const auto it = state_->reads.find(file_name);
  return it == state_->reads.end() ? 0 : it->second;
}

Status FaultyFileSystem::open_read(const std::filesystem::path& path,
                                   std::unique_ptr<RandomAccessFile>* file) const {
  const std::string name = path.filename().string();
  if (state_->failing_opens.count(name) != 0) {
    return Status::IoError("cannot open " + path.string() + ": injected fault");
  }
  std::unique_ptr<RandomAccessFile> base_file;
  Status status = base_.open_read(path, &base_file);
  if (!status.ok()) return status;
  *file = std::make_unique<FaultyFile>(std::move(base_file), name, state_);
  return Status::Ok();
}

Status FaultyFileSystem::list(const std::filesystem::path& directory,
                              std::vector<std::string>* names) const {
  if (state_->failing_lists.count(directory) != 0) {
    return Status::IoError("cannot list " + directory.string() + ": injected fault");
  }
  return base_.list(directory, names);
}

}  // namespace closeout::test_support
