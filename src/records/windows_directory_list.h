#pragma once
// The last step of saving dirfiles.ybx on Windows. Windows only.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "records/status.h"

namespace closeout::windows {

// Writes `content` to a new hidden-named file beside `file`, flushes it to
// the disk and moves it over `file` in one step (MoveFileExW, replacing,
// write-through). Any failure leaves the old file whole and removes the new
// one; the message says which step failed.
Status replace_directory_list(const std::filesystem::path& file, const std::vector<std::uint8_t>& content);

}  // namespace closeout::windows
