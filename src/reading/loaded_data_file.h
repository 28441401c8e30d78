#pragma once
// A data file opened as a RecordFile whose reads are served from memory: at
// its first read the whole file is read with one scan, and the selection and
// the filter passes then read their lot and facility records by number as
// before, at memory speed. Every read gives what the same read of the file
// would have given, failures included: once a record could not be read,
// reads of it and of every later record fail as the file's did.

#include <filesystem>
#include <string_view>

#include "records/file_system.h"
#include "records/record_file.h"
#include "records/status.h"

namespace closeout {

// Same contract as open_data_file: a missing file reads as empty, a file that
// cannot be opened is a failure. A failing read is kept for the reads that
// reach it.
Status load_data_file(const FileSystem& fs, const std::filesystem::path& directory, std::string_view name,
                      std::size_t record_length, RecordFile* out);

}  // namespace closeout
