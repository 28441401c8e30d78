#pragma once
// Opening a directory's data file and reading one decoded record of it.

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "records/byte_view.h"
#include "records/data_path.h"
#include "records/file_system.h"
#include "records/record_file.h"
#include "records/status.h"

namespace closeout {

// Opens `name` in `directory` (its stored case may differ); a missing file
// reads as empty.
inline Status open_data_file(const FileSystem& fs, const std::filesystem::path& directory,
                             std::string_view name, std::size_t record_length, RecordFile* out) {
  return RecordFile::open(fs, find_data_file(fs, directory, name), record_length, out);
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
