#pragma once
// Opening a directory's data file and reading one decoded record of it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "records/byte_view.h"
#include "records/data_path.h"
#include "records/file_system.h"
#include "records/record_file.h"
#include "records/status.h"

namespace closeout {

// A data file that is not there reads as empty, but only a directory that
// can still be listed can say that a file is not there. One that has vanished
// (a disk pulled out, a share dropped) or that may not be listed is a failure:
// taking its files as empty would quietly drop its records from the report.
inline Status confirm_missing(const FileSystem& fs, const std::filesystem::path& directory,
                              std::string_view name) {
  std::vector<std::string> names;
  const Status listed = fs.list(directory, &names);
  if (listed.ok()) return Status::Ok();
  return Status::IoError("cannot tell whether " + std::string(name) + " is there: " + listed.message());
}

// Opens `name` in `directory` (its stored case may differ); a missing file
// reads as empty.
inline Status open_data_file(const FileSystem& fs, const std::filesystem::path& directory,
                             std::string_view name, std::size_t record_length, RecordFile* out) {
  const Status status = RecordFile::open(fs, find_data_file(fs, directory, name), record_length, out);
  // An empty file is rare enough that listing the directory then costs nothing.
  if (status.ok() && out->length() == 0) return confirm_missing(fs, directory, name);
  return status;
}

// Reads record r (1-based) and decodes it.
template <typename Record>
Status read_record(const RecordFile& file, std::uint64_t r, Record (*decode)(const ByteView&),
                   Record* out) {
  std::vector<std::uint8_t> buffer;
  ByteView view;
  Status status = file.read(r, &buffer, &view);
  if (status.ok()) *out = decode(view);
  return status;
}

}  // namespace closeout
