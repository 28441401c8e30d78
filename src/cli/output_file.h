#pragma once
// Writing the report to the file --output names: the whole text or nothing.

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "records/status.h"

namespace closeout {

// Writes the text that `write_text` hands, in pieces, to the function it is
// given (a long lot list never stands whole in memory) beside `file` under a
// hidden name and renames it over `file`, so that a stale report never stays
// under the new name and a failure leaves the old file as it was. The
// message names the file and the system's reason. A text with nothing in it
// leaves `file` alone; an exception of write_text leaves it as it was and
// goes on.
using TextWriter = std::function<void(const std::function<void(std::string_view)>& write)>;
Status replace_file(const std::filesystem::path& file, const TextWriter& write_text);

// Whether `file` is one of the data files of the folders a run reads (by
// name, case ignored, as data files are found).
bool is_data_file(const std::filesystem::path& file, const std::vector<std::filesystem::path>& folders);

}  // namespace closeout
