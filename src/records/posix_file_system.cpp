// The real file system: POSIX calls, read-only. pread keeps no shared file
// offset, so one open file can serve any number of readers.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "records/file_system.h"

namespace closeout {
namespace {

// Joins an action, the path and the system's text for the given errno value into one message.
std::string describe(const std::string& what, const std::filesystem::path& path, int error) {
  return what + " " + path.string() + ": " + std::strerror(error);
}

// Owns a descriptor opened read-only. The size is the one fstat gave at open, so later growth of
// the file does not change size().
class PosixRandomAccessFile final : public RandomAccessFile {
 public:
  PosixRandomAccessFile(int fd, std::uint64_t size, std::filesystem::path path)
      : fd_(fd), size_(size), path_(std::move(path)) {}
  // Copying is deleted so that only one object ever closes the descriptor.
  ~PosixRandomAccessFile() override { ::close(fd_); }
  PosixRandomAccessFile(const PosixRandomAccessFile&) = delete;
  PosixRandomAccessFile& operator=(const PosixRandomAccessFile&) = delete;

  std::uint64_t size() const override { return size_; }

  // Loops because pread may return fewer bytes than asked. EINTR retries at the same position, and
  // a zero return ends the loop at end of file. Asking 96 bytes with 40 left gives bytes_read 40
  // and an Ok status.
  Status read_at(std::uint64_t offset, std::span<std::uint8_t> out,
                 std::size_t* bytes_read) override {
    std::size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = ::pread(fd_, out.data() + done, out.size() - done,
                                static_cast<off_t>(offset + done));
      if (n < 0) {
        // On failure the count already read is still reported alongside the error.
        if (errno == EINTR) continue;
        *bytes_read = done;
        return Status::IoError(describe("cannot read", path_, errno));
      }
      if (n == 0) break;  // end of file
      done += static_cast<std::size_t>(n);
    }
    *bytes_read = done;
    return Status::Ok();
  }

 private:
  int fd_;
  std::uint64_t size_;
  std::filesystem::path path_;
};

class PosixFileSystem final : public FileSystem {
 public:
  Status open_read(const std::filesystem::path& path,
                   std::unique_ptr<RandomAccessFile>* file) const override {
    // O_NONBLOCK so that a FIFO sitting under a data file's name cannot hang
    // the open; it is refused below as not a regular file.
    int fd;
    do {
      // Retried while a signal interrupts the call; O_CLOEXEC keeps the descriptor out of any
      // program started by exec.
      fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
      if (errno == ENOENT) {
        // A symbolic link whose target is gone is not a missing file: the
        // data it stood for cannot be read.
        struct stat link {};
        // lstat looks at the name itself rather than its target. A dangling link is therefore
        // found here and reported as an I/O error, not NotFound.
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
          return Status::IoError("cannot open " + path.string() + ": a symbolic link to nothing");
        }
        return Status::NotFound(describe("no file", path, errno));
      }
      return Status::IoError(describe("cannot open", path, errno));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
      // Saved before close, which could overwrite errno.
      const int error = errno;
      ::close(fd);
      return Status::IoError(describe("cannot open", path, error));
    }
    // The test runs on the open descriptor rather than the name, so the entry checked is the one
    // later read.
    if (!S_ISREG(info.st_mode)) {
      ::close(fd);
      const char* what = S_ISDIR(info.st_mode) ? " is a directory, not a file"
                                               : " is not a regular file";
      return Status::IoError("cannot open " + path.string() + ":" + what);
    }
    *file = std::make_unique<PosixRandomAccessFile>(fd, static_cast<std::uint64_t>(info.st_size),
                                                    path);
    return Status::Ok();
  }

  EntryKind kind(const std::filesystem::path& path) const override {
    struct stat info {};
    // stat follows links. ENOTDIR, where a component on the way is a file, counts as missing;
    // other failures such as EACCES or ENAMETOOLONG give unreachable.
    if (::stat(path.c_str(), &info) != 0) {
      return errno == ENOENT || errno == ENOTDIR ? EntryKind::missing : EntryKind::unreachable;
    }
    if (S_ISREG(info.st_mode)) return EntryKind::file;
    if (S_ISDIR(info.st_mode)) return EntryKind::directory;
    return EntryKind::other;
  }

  Status list(const std::filesystem::path& directory,
              std::vector<std::string>* names) const override {
    names->clear();
    std::error_code error;
    std::filesystem::directory_iterator it(directory, error);
    // The non-throwing overloads report through error, and a failure partway through the listing
    // ends the loop.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
      names->push_back(it->path().filename().string());
    }
    if (error) {
      // Partial results are dropped, so the caller never sees some names together with an error.
      names->clear();
      return Status::IoError("cannot list " + directory.string() + ": " + error.message());
    }
    return Status::Ok();
  }

  Status canonical(const std::filesystem::path& directory,
                   std::filesystem::path* out) const override {
    std::error_code error;
    std::filesystem::path result = std::filesystem::canonical(directory, error);
    if (error) {
      // Every failure, not only an absent path, is reported as NotFound.
      return Status::NotFound("cannot find " + directory.string() + ": " + error.message());
    }
    *out = std::move(result);
    return Status::Ok();
  }
};

}  // namespace

const FileSystem& real_file_system() {
  // One instance for the process, built on the first call; a function-local static is initialized
  // once even when several threads call.
  static const PosixFileSystem instance;
  return instance;
}

}  // namespace closeout
