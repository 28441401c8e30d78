/*
 * Loads and saves the sixteen directory texts of the directory list. Loading reads through
 * RecordFile, at most sixteen whole records, and clears every box when any read fails. Saving
 * encodes the boxes as 29-byte records and appends whatever the old file held past record sixteen.
 * On POSIX it writes a temporary file beside the list, copies over the old permission bits, syncs
 * it and renames it over the list; on Windows windows::replace_directory_list does the replacing.
 */
#include "records/directory_list.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "records/record_file.h"
#include "records/text.h"
#ifdef _WIN32
#include "records/windows_directory_list.h"
#endif

namespace closeout {
namespace {


#ifndef _WIN32
std::string os_error(const std::string& what, const std::filesystem::path& path, int error) {
  return what + " " + path.string() + ": " + std::strerror(error);
}

// A file descriptor that closes itself; release() hands it over.
class FileHandle {
 public:
  // Takes ownership of fd; a negative value, as mkostemp or open return on failure, is held but
  // never closed.
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Loops because write may store fewer bytes than asked for; a call interrupted by a signal (EINTR)
// is retried rather than failing the save.
Status write_all(int fd, const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Status::IoError(os_error("cannot write", path, errno));
    }
    done += static_cast<std::size_t>(n);
  }
  return Status::Ok();
}

#endif

// The bytes of the old list beyond the sixteenth record, and (POSIX) its
// permission bits, so that a save keeps both. A missing file has neither.
Status read_old_list(const std::filesystem::path& file, std::vector<std::uint8_t>* tail,
                     [[maybe_unused]] unsigned* mode) {
  tail->clear();
  std::unique_ptr<RandomAccessFile> old;
  Status status = real_file_system().open_read(file, &old);
  // A list that does not exist yet leaves tail empty and mode untouched, so the save writes only
  // the sixteen records with the caller's default mode.
  if (status.code() == Status::Code::not_found) return Status::Ok();
  if (!status.ok()) return status;
#ifndef _WIN32
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) *mode = info.st_mode & 07777;
#endif
  // 16 records of 29 bytes put the tail at byte 464, so a 500-byte file keeps its last 36 bytes.
  const std::uint64_t kept_from = kDirectoryListBoxes * kDirectoryListRecordLength;
  if (old->size() <= kept_from) return Status::Ok();
  tail->resize(old->size() - kept_from);
  std::size_t bytes_read = 0;
  status = old->read_at(kept_from, *tail, &bytes_read);
  tail->resize(bytes_read);
  return status;
}

// Each record is the box number i + 1 as four little-endian bytes, then the text in 25 bytes; box
// 0 holding "pen2" gives 01 00 00 00, "PEN2" and 21 spaces.
std::vector<std::uint8_t> encode_boxes(const DirectoryBoxes& boxes) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kDirectoryListBoxes * kDirectoryListRecordLength);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const auto number = static_cast<std::uint32_t>(i + 1);
    for (int shift = 0; shift < 32; shift += 8) {
      bytes.push_back(static_cast<std::uint8_t>(number >> shift));
    }
    std::string text = to_upper_cp1252(trim_spaces(boxes[i]));
    text.resize(kDirectoryTextWidth, ' ');
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  return bytes;
}

}  // namespace

Status load_directory_list(const FileSystem& fs, const std::filesystem::path& file,
                           DirectoryBoxes* boxes) {
  boxes->fill(std::string());
  RecordFile list;
  Status status = RecordFile::open(fs, file, kDirectoryListRecordLength, &list);
  if (!status.ok()) return status;
  std::vector<std::uint8_t> buffer;
  ByteView record;
  const std::uint64_t records = std::min<std::uint64_t>(list.whole_records(), kDirectoryListBoxes);
  for (std::uint64_t r = 1; r <= records; ++r) {
    status = list.read(r, &buffer, &record);
    if (!status.ok()) {
      // Any read failure clears every box, so the caller never sees a list loaded in part.
      boxes->fill(std::string());
      return status;
    }
    (*boxes)[r - 1] = record.text(4, kDirectoryTextWidth);
  }
  return Status::Ok();
}

Status save_directory_list(const std::filesystem::path& file, const DirectoryBoxes& boxes) {
  std::vector<std::uint8_t> tail;
  unsigned mode = 0644;
  Status status = read_old_list(file, &tail, &mode);
  if (!status.ok()) {
    return Status::IoError("the directory list was not saved: " + status.message());
  }
  std::vector<std::uint8_t> content = encode_boxes(boxes);
  // The old tail goes after the sixteen new records, so records beyond sixteen are kept byte for
  // byte.
  content.insert(content.end(), tail.begin(), tail.end());
#ifdef _WIN32
  return windows::replace_directory_list(file, content);
#else

  const std::filesystem::path directory =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // The temporary file sits in the list's own directory so that the rename stays within one file
  // system; mkostemp replaces the X's with a unique suffix.
  std::string temp_name = (directory / ("." + file.filename().string() + ".XXXXXX")).string();
  FileHandle temp(::mkostemp(temp_name.data(), O_CLOEXEC));
  if (temp.get() < 0) {
    return Status::IoError(os_error("the directory list was not saved: cannot write in", directory,
                                    errno));
  }
  const std::filesystem::path temp_path(temp_name);
  // Each failure after the temporary file exists removes it, leaving the old list whole and no
  // stray file behind.
  auto fail = [&](Status failure) {
    ::unlink(temp_path.c_str());
    return Status::IoError("the directory list was not saved: " + failure.message());
  };

  status = write_all(temp.get(), content, temp_path);
  if (!status.ok()) return fail(status);
  if (::fchmod(temp.get(), mode) != 0 || ::fsync(temp.get()) != 0) {
    return fail(Status::IoError(os_error("cannot write", temp_path, errno)));
  }
  // release hands the descriptor over so that FileHandle does not close it a second time; a
  // failing close is reported because it can mean written data was lost.
  if (::close(temp.release()) != 0) {
    return fail(Status::IoError(os_error("cannot write", temp_path, errno)));
  }
  if (::rename(temp_path.c_str(), file.c_str()) != 0) {
    return fail(Status::IoError(os_error("cannot replace", file, errno)));
  }
  // The rename is durable only once the directory itself is synced.
  FileHandle dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems cannot sync a directory (EINVAL); nothing more can be done there.
  if (dir.get() < 0 || (::fsync(dir.get()) != 0 && errno != EINVAL)) {
    return Status::IoError(os_error("the directory list was saved but may not survive a crash:",
                                    directory, errno));
  }
  return Status::Ok();
#endif
}

}  // namespace closeout
