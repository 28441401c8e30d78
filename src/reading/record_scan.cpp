#include "reading/record_scan.h"

#include "reading/data_files.h"
#include "records/record_file.h"

namespace closeout {

Status RecordScan::open(const FileSystem& fs, const std::filesystem::path& directory, std::string_view name,
                        std::size_t record_length, RecordScan* out) {
  *out = RecordScan();
  RecordFile file;
  const Status status = open_data_file(fs, directory, name, record_length, &file);
  if (!status.ok()) return status;
  out->file_ = file.file();
  out->record_length_ = record_length;
  return status;
}

Status RecordScan::read_whole(std::vector<std::uint8_t>* bytes, std::uint64_t* failed_record) const {
  std::size_t bytes_read = 0;
  Status status = whole_records() == 0 ? Status::Ok() : read_records(1, whole_records(), bytes, &bytes_read);
  if (status.ok()) {
    bytes->resize(bytes_read);
    return status;
  }
  // Where reading record by record fails; if nowhere now, at the first
  // record: data that did not come when asked for is not trusted.
  bytes->clear();
  std::uint64_t failed = 1;
  bool ended_early = false;
  const Status scanned = for_each(
      [&](std::uint64_t, std::span<const std::uint8_t> record) {
        if (ended_early) return;  // after a record the file gave in part, the rest read as nothing
        bytes->insert(bytes->end(), record.begin(), record.end());
        ended_early = record.size() < record_length_;
      },
      &failed);
  if (scanned.ok()) {
    bytes->clear();
    failed = 1;
  } else {
    status = scanned;
  }
  *failed_record = failed;
  return status;
}

Status RecordScan::read_alone(std::uint64_t first, std::uint64_t count, Status failure,
                              std::vector<std::uint8_t>* buffer, RecordChunk* chunk, std::uint64_t* failed) const {
  buffer->assign(static_cast<std::size_t>(count) * record_length_, 0);
  chunk->sizes_.clear();
  std::vector<std::uint8_t> record;
  for (std::uint64_t k = first; k < first + count; ++k) {
    std::size_t bytes = 0;
    Status own = read_records(k, 1, &record, &bytes);
    if (!own.ok()) {
      *failed = k;
      failure = own;
      break;
    }
    std::copy_n(record.begin(), bytes,
                buffer->begin() + static_cast<std::ptrdiff_t>(chunk->sizes_.size() * record_length_));
    chunk->sizes_.push_back(bytes);
  }
  // When none failed alone, the read's failure stands at its first record.
  chunk->count_ = *failed == first ? 0 : chunk->sizes_.size();
  chunk->data_ = buffer->data();
  return failure;
}

Status RecordScan::read_records(std::uint64_t first, std::uint64_t count, std::vector<std::uint8_t>* buffer,
                                std::size_t* bytes_read) const {
  buffer->resize(static_cast<std::size_t>(count) * record_length_);
  return file_->read_at((first - 1) * record_length_, *buffer, bytes_read);
}

}  // namespace closeout
