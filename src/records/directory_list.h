#pragma once
// dirfiles.ybx: this program's own list of the sixteen further data
// directories, 29-byte records (record number, directory text 25).

#include <array>
#include <filesystem>
#include <string>

#include "file_system.h"
#include "status.h"

namespace closeout {

inline constexpr std::size_t kDirectoryListRecordLength = 29;
inline constexpr const char* kDirectoryListFileName = "dirfiles.ybx";
inline constexpr std::size_t kDirectoryListBoxes = 16;
inline constexpr std::size_t kDirectoryTextWidth = 25;  // characters a saved directory keeps

using DirectoryBoxes = std::array<std::string, kDirectoryListBoxes>;

// Loads the 16 directory texts as stored (25 characters, Windows-1252 bytes);
// a record the file lacks, or a missing file, gives an empty text.
Status load_directory_list(const FileSystem& fs, const std::filesystem::path& file,
                           DirectoryBoxes* boxes);

// Saves 16 records: record number i + 1 and the text of box i trimmed,
// upper-cased, cut or padded to 25. Records beyond 16 stay as they were.
// The file is replaced atomically (written beside it, synced, renamed), so a
// failure at any step leaves the old list whole. Texts are Windows-1252 bytes.
Status save_directory_list(const std::filesystem::path& file, const DirectoryBoxes& boxes);

}  // namespace closeout
