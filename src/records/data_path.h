#pragma once
// Directory texts are written the Windows way ("C:\DEREZEZ", "\ARCHIVE",
// "PEN3"). Elsewhere a drive letter maps to a folder, and each component is
// matched exactly first, then without regard to case, because data copied
// from Windows keeps whatever case it had.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "file_system.h"
#include "status.h"

namespace closeout {

// Drive letter (upper case) to folder. By default C: is the user's home.
class DriveMap {
 public:
  // C: mapped to $HOME (or "/" when HOME is unset). On Windows no letter is
  // mapped: each stands for the real drive unless mapped with add or set.
  static DriveMap with_home_as_c();
  // Parses "X=/some/folder" (the --drive option); later mappings replace
  // earlier ones for the same letter.
  Status add(std::string_view option);
  void set(char letter, std::filesystem::path folder);
  std::optional<std::filesystem::path> folder(char letter) const;

 private:
  std::map<char, std::filesystem::path> folders_;
};

// The current directory of one run: the run never changes the process's.
struct CurrentDirectory {
  std::filesystem::path path;       // a native absolute path
  std::filesystem::path drive_root; // what "\" means: the root of the current drive
  std::optional<char> drive;        // the drive letter of path, if it came from one
};

// Starts as the process's working directory, whose drive root is "/".
CurrentDirectory process_current_directory();

// Resolves a directory text (trimmed and upper-cased by the caller) against
// the current directory: "X:\A\B", "X:" alone or "X:A" (from the folder of
// drive X), "\A" (from current.drive_root), "A\B" (from current.path) or
// "/native/path"; "\" and "/" both separate, "." and ".." work, and ".."
// stops at the root of the drive. On success *out holds an existing
// directory (each component matched exactly, then without regard to ASCII
// case, the first in sorted order when several match) and the
// CurrentDirectory it would become. Errors: not_found (a drive without a
// folder, a missing component), invalid_argument (a file where a folder
// should be).
// On Windows a letter without a folder is the real drive, "\\SERVER\SHARE"
// starts from a share, and "/" separates like "\".
Status resolve_directory(const FileSystem& fs, std::string_view text, const CurrentDirectory& current,
                         const DriveMap& drives, CurrentDirectory* out);

// The directory text for a native folder, as a user would type it: "X:\A\B"
// where the folder lies in the folder of a mapped drive letter X (the
// deepest such folder when mapped folders nest), else the path itself.
std::string directory_text_for(const std::filesystem::path& folder, const DriveMap& drives);

// The path of a data file in a directory: an exact name match first, then a
// case-insensitive one; when neither exists, directory / name (which reads as
// a missing file).
// Whether a file name is one of a data directory's files (lot, facility,
// ration, feed, vet, medicine, market, operator, directory list), compared
// as data files are found: ASCII case ignored.
bool is_data_file_name(std::string_view name);

std::filesystem::path find_data_file(const FileSystem& fs, const std::filesystem::path& directory,
                                     std::string_view name);

}  // namespace closeout
