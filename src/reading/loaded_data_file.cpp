#include "reading/loaded_data_file.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "reading/record_scan.h"

namespace closeout {
namespace {

// Reads every whole record with one scan at the first read asked of it (so
// that a file nobody reads is not read at all), then serves reads from memory.
class LoadedFile final : public RandomAccessFile {
 public:
  LoadedFile(RecordScan scan, std::size_t record_length) : scan_(std::move(scan)), record_length_(record_length) {}

  std::uint64_t size() const override { return scan_.length(); }

  Status read_at(std::uint64_t offset, std::span<std::uint8_t> out, std::size_t* bytes_read) override {
    if (!loaded_) load();
    *bytes_read = 0;
    if (!failure_.ok() && offset + out.size() > failing_offset_) return failure_;
    if (offset >= bytes_.size()) return Status::Ok();
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), bytes_.size() - offset));
    std::memcpy(out.data(), bytes_.data() + offset, n);
    *bytes_read = n;
    return Status::Ok();
  }

 private:
  void load() {
    loaded_ = true;
    std::uint64_t failed_record = 0;
    failure_ = scan_.read_whole(&bytes_, &failed_record);
    if (!failure_.ok()) failing_offset_ = (failed_record - 1) * record_length_;
  }

  RecordScan scan_;
  std::size_t record_length_;
  bool loaded_ = false;
  std::vector<std::uint8_t> bytes_;   // the whole records, as far as they could be read
  Status failure_;                    // ok when every record was read
  std::uint64_t failing_offset_ = 0;  // where the first record that failed starts
};

}  // namespace

Status load_data_file(const FileSystem& fs, const std::filesystem::path& directory, std::string_view name,
                      std::size_t record_length, RecordFile* out) {
  RecordScan scan;
  Status status = RecordScan::open(fs, directory, name, record_length, &scan);
  if (!status.ok()) return status;
  *out = RecordFile(std::make_shared<LoadedFile>(std::move(scan), record_length), record_length);
  return status;
}

}  // namespace closeout
