#pragma once
// A data file that ends in part of a record (cut short by a full disk or a
// copy that stopped) is read up to its last whole record, as it always was;
// the notice says so, so that a smaller report is never a silent one.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "records/file_system.h"
#include "records/status.h"

namespace closeout {

// 'C:\PEN2\LOTFILE.YBX ends in a partial record; the 254 whole records
// before it were read' (shown after "Note:"). `directory_text`: the
// directory as the user gave it.
std::string partial_record_notice(std::string_view directory_text, std::string_view file_name,
                                  std::uint64_t whole_records);

// Adds the notice of the data file `name` in `directory` to *notices when the
// file ends in a partial record. The file is found and opened as the run
// opens it, and a failure to do so is the run's failure: a directory whose
// file cannot be opened any more is not one that was read.
Status note_partial_record(const FileSystem& fs, const std::filesystem::path& directory,
                           std::string_view directory_text, std::string_view name, std::size_t record_length,
                           std::vector<std::string>* notices);

}  // namespace closeout
