/*
 * Opens a data file for RecordScan and performs its single read of a run of records. The read
 * happens under the mutex that makes reads from several threads take turns.
 */
#include "compile/record_scan.h"

#include "compile/data_files.h"
#include "records/data_path.h"

namespace closeout {

Status RecordScan::open(const FileSystem& fs, const std::filesystem::path& directory, std::string_view name,
                        std::size_t record_length, RecordScan* out) {
  *out = RecordScan();
  // A record length of 0 is refused because whole_records divides by the record length.
  if (record_length == 0) return Status::InvalidArgument("record length 0 for " + std::string(name));
  out->record_length_ = record_length;
  std::unique_ptr<RandomAccessFile> file;
  Status status = fs.open_read(find_data_file(fs, directory, name), &file);
  // Reads as empty, as RecordFile does, if the directory can tell it is missing.
  if (status.code() == Status::Code::not_found) return confirm_missing(fs, directory, name);
  if (!status.ok()) return status;
  out->file_ = std::move(file);
  return Status::Ok();
}

Status RecordScan::read_records(std::uint64_t first, std::uint64_t count, std::vector<std::uint8_t>* buffer,
                                std::size_t* bytes_read) const {
  buffer->resize(static_cast<std::size_t>(count) * record_length_);
  const std::lock_guard<std::mutex> one_at_a_time(*reading_);
  // Records are numbered from 1, so record k starts at byte (k - 1) x record length.
  return file_->read_at((first - 1) * record_length_, *buffer, bytes_read);
}

}  // namespace closeout
