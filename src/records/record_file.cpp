/*
 * Opens fixed-length record files through a FileSystem and reads records by one-based number into
 * a caller's buffer. open stores the record length even when the file is missing, so a missing
 * file behaves as an empty one. Files larger than the largest record file are refused. read gives
 * an empty view for a record past the end, and a shorter view when the last record is cut off.
 */
#include "records/record_file.h"

#include <limits>

namespace closeout {

Status RecordFile::open(const FileSystem& fs, const std::filesystem::path& path,
                        std::size_t record_length, RecordFile* out) {
  // A zero length would make the divisions in record_count, whole_records and read divide by zero.
  if (record_length == 0) return Status::InvalidArgument("record length 0 for " + path.string());
  *out = RecordFile();
  out->record_length_ = record_length;
  std::unique_ptr<RandomAccessFile> file;
  Status status = fs.open_read(path, &file);
  // A missing data file reads as an empty one; it is not created.
  if (status.code() == Status::Code::not_found) return Status::Ok();
  if (!status.ok()) return status;
  status = check_record_file_size(path, file->size());
  if (!status.ok()) return status;
  out->file_ = std::move(file);
  return Status::Ok();
}

Status check_record_file_size(const std::filesystem::path& path, std::uint64_t size) {
  if (size <= kLargestRecordFile) return Status::Ok();
  return Status::IoError("cannot read " + path.string() + ": " + std::to_string(size >> 20) +
                         " MB is more than a record file can hold (2048 MB)");
}

double RecordFile::record_count() const {
  // Fractional on purpose: a 950-byte file of 900-byte records counts 1.0556, where whole_records
  // gives 1.
  return static_cast<double>(length()) / static_cast<double>(record_length_);
}

std::uint64_t RecordFile::whole_records() const { return length() / record_length_; }

Status RecordFile::read(std::uint64_t r, std::vector<std::uint8_t>* buffer,
                        ByteView* record) const {
  buffer->clear();
  *record = ByteView();
  if (r == 0) return Status::OutOfRange("record numbers start at 1");
  // Keeps (r - 1) * record_length_ from wrapping around in 64 bits.
  if (r - 1 > std::numeric_limits<std::uint64_t>::max() / record_length_) {
    return Status::OutOfRange("record number " + std::to_string(r) + " is out of range");
  }
  const std::uint64_t offset = (r - 1) * record_length_;
  // Without an open file (a missing one), every record number reads as blank.
  if (!file_ || offset >= file_->size()) return Status::Ok();  // reads as blank

  buffer->resize(record_length_);
  std::size_t bytes_read = 0;
  Status status = file_->read_at(offset, *buffer, &bytes_read);
  if (!status.ok()) {
    buffer->clear();
    return status;
  }
  // Bytes the file does not hold stay outside the view and decode as blank.
  buffer->resize(bytes_read);
  *record = ByteView(*buffer);
  return Status::Ok();
}

}  // namespace closeout
