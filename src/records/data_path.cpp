#include "records/data_path.h"

#include "records/directory_list.h"
#include "records/facility_record.h"
#include "records/feed_record.h"
#include "records/lot_record.h"
#include "records/market_record.h"
#include "records/operator_record.h"
#include "records/ration_record.h"
#include "records/treatment_record.h"
#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "records/text.h"
#include "records/utf8_path.h"

namespace closeout {
namespace {

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c; }

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return ascii_upper(x) == ascii_upper(y); });
}

// Windows ignores the case of accented letters too, and directory texts come
// upper-cased ("Peña" as "PEÑA"); names that are not Windows-1252 texts
// compare by ASCII case only.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
  if (equal_ignoring_ascii_case(a, b)) return true;
  const std::string a1252 = utf8_to_cp1252(a);
  const std::string b1252 = utf8_to_cp1252(b);
  return cp1252_to_utf8(a1252) == a && cp1252_to_utf8(b1252) == b &&
         to_upper_cp1252(a1252) == to_upper_cp1252(b1252);
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

// "/data/c/" and "/data/c" name the same folder; keep the second form so that
// ".." and comparisons with the drive root work on whole components.
std::filesystem::path without_trailing_separator(std::filesystem::path path) {
  path = path.lexically_normal();
  if (path.has_relative_path() && path.filename().empty()) path = path.parent_path();
  return path;
}

std::vector<std::string_view> split_components(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || is_separator(text[i])) {
      if (i > start) parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// The entry of directory named like `name`: the exact name when it exists as
// `wanted`, else the first (in sorted order, so the choice is stable) whose
// name differs only in ASCII case. `wanted` missing means any kind.
std::optional<std::string> match_entry(const FileSystem& fs, const std::filesystem::path& directory,
                                       std::string_view name, std::optional<EntryKind> wanted) {
#ifndef _WIN32
  const EntryKind exact = fs.kind(directory / path_from_utf8(name));
  if (exact != EntryKind::missing && (!wanted || exact == *wanted)) return std::string(name);
#endif
  std::vector<std::string> names;
  if (!fs.list(directory, &names).ok()) return std::nullopt;
  std::sort(names.begin(), names.end());
#ifdef _WIN32
  // Windows finds "PEN2" as "Pen2" by itself; the listing gives the name as
  // it is on disk, which the report and the messages then show.
  if (std::find(names.begin(), names.end(), name) != names.end()) {
    const EntryKind exact = fs.kind(directory / path_from_utf8(name));
    if (exact != EntryKind::missing && (!wanted || exact == *wanted)) return std::string(name);
  }
#endif
  for (const std::string& candidate : names) {
    if (!equal_ignoring_case(candidate, name)) continue;
    const EntryKind kind = fs.kind(directory / path_from_utf8(candidate));
    if (kind != EntryKind::missing && (!wanted || kind == *wanted)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

DriveMap DriveMap::with_home_as_c() {
  DriveMap drives;
#ifdef _WIN32
  // Drive letters are the real drives; --drive still maps one to a folder.
  return drives;
#endif
  const char* home = std::getenv("HOME");
  drives.set('C', (home != nullptr && *home != '\0') ? std::filesystem::path(home)
                                                     : std::filesystem::path("/"));
  return drives;
}

Status DriveMap::add(std::string_view option) {
  const char letter = option.empty() ? '\0' : ascii_upper(option[0]);
  if (option.size() < 3 || letter < 'A' || letter > 'Z' || option[1] != '=') {
    return Status::InvalidArgument("a drive is given as LETTER=FOLDER, for example C=/srv/yardkeep; got \"" +
                                   std::string(option) + "\"");
  }
  std::error_code error;
  std::filesystem::path folder = std::filesystem::absolute(path_from_utf8(option.substr(2)), error);
  if (error) {
    return Status::InvalidArgument("cannot use " + std::string(option.substr(2)) +
                                   " as a drive folder: " + error.message());
  }
  set(letter, std::move(folder));
  return Status::Ok();
}

void DriveMap::set(char letter, std::filesystem::path folder) {
  folders_[ascii_upper(letter)] = without_trailing_separator(std::move(folder));
}

std::optional<std::filesystem::path> DriveMap::folder(char letter) const {
  const auto it = folders_.find(ascii_upper(letter));
  if (it == folders_.end()) return std::nullopt;
  return it->second;
}

std::string directory_text_for(const std::filesystem::path& folder, const DriveMap& drives) {
  namespace fs = std::filesystem;
  std::error_code error;
  const auto canonical = [&error](const fs::path& path) { return fs::weakly_canonical(path, error).lexically_normal(); };
  const fs::path target = canonical(folder);
  std::string best;
  std::size_t best_depth = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::optional<fs::path> root = drives.folder(letter);
    if (!root) continue;
    const fs::path base = canonical(*root);
    const fs::path relative = target.lexically_relative(base);
    if (relative.empty() || *relative.begin() == "..") continue;
    const std::size_t depth = static_cast<std::size_t>(std::distance(base.begin(), base.end()));
    if (!best.empty() && depth <= best_depth) continue;
    std::string text{letter, ':', '\\'};
    for (const fs::path& part : relative) {
      if (part == "." || part.empty()) continue;
      if (text.back() != '\\') text += '\\';
      text += part.string();
    }
    best = text;
    best_depth = depth;
  }
  return best.empty() ? folder.string() : best;
}

CurrentDirectory process_current_directory() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::current_path(error);
  if (error) path = "/";
#ifdef _WIN32
  // "\" is the root of the current drive (or share).
  const std::string drive = path.root_name().string();
  std::optional<char> letter;
  if (drive.size() == 2 && drive[1] == ':') letter = ascii_upper(drive[0]);
  return CurrentDirectory{path, path.root_path(), letter};
#else
  return CurrentDirectory{path, "/", std::nullopt};
#endif
}

namespace {

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

// \\SERVER\SHARE\...: the share is the root (on Windows). Takes the share
// off `rest`.
Status share_root(std::string_view* rest, const std::string& shown, CurrentDirectory* result) {
  std::size_t at = 0;
  std::string root = "\\\\";
  for (int part = 0; part < 2; ++part) {
    while (at < rest->size() && is_separator((*rest)[at])) ++at;
    const std::size_t start = at;
    while (at < rest->size() && !is_separator((*rest)[at])) ++at;
    if (at == start) return Status::NotFound("directory " + shown + " not found: no share is named");
    root += std::string(rest->substr(start, at - start)) + (part == 0 ? "\\" : "");
  }
  rest->remove_prefix(at);
  const std::filesystem::path share = path_from_utf8(root);
  *result = CurrentDirectory{share, share, std::nullopt};
  return Status::Ok();
}

// The folder that drive `letter` stands for: the one --drive gives, else on
// Windows the real drive.
Status drive_folder(const FileSystem& fs, char letter, const DriveMap& drives, const std::string& shown,
                    std::filesystem::path* folder) {
  const std::string drive(1, letter);
  if (const std::optional<std::filesystem::path> given = drives.folder(letter)) {
    *folder = *given;
    return Status::Ok();
  }
  if (!kWindows) {
    return Status::NotFound("directory " + shown + " not found: no folder is given for drive " + drive +
                            ": (use --drive " + drive + "=FOLDER)");
  }
  *folder = std::filesystem::path(drive + ":\\");
  if (fs.kind(*folder) != EntryKind::directory) {
    return Status::NotFound("directory " + shown + " not found: there is no drive " + drive + ":");
  }
  return Status::Ok();
}

// Where a directory text starts from: a share, the root, a drive's folder,
// the current drive's root or the current directory. Takes what names it
// off `rest`.
Status starting_directory(const FileSystem& fs, std::string_view* rest, const std::string& shown,
                          const CurrentDirectory& current, const DriveMap& drives, CurrentDirectory* result) {
  *result = current;
  if (kWindows && rest->size() >= 2 && is_separator((*rest)[0]) && is_separator((*rest)[1])) {
    return share_root(rest, shown, result);
  }
  if (!kWindows && !rest->empty() && (*rest)[0] == '/') {
    *result = CurrentDirectory{"/", "/", std::nullopt};
    return Status::Ok();
  }
  if (rest->size() >= 2 && (*rest)[1] == ':' && ascii_upper((*rest)[0]) >= 'A' && ascii_upper((*rest)[0]) <= 'Z') {
    const char letter = ascii_upper((*rest)[0]);
    std::filesystem::path folder;
    if (Status status = drive_folder(fs, letter, drives, shown, &folder); !status.ok()) return status;
    rest->remove_prefix(2);
    // "C:", "C:\PEN2" and "C:PEN2" all start from the drive's folder.
    *result = CurrentDirectory{folder, folder, letter};
  } else if (!rest->empty() && is_separator((*rest)[0])) {
    result->path = current.drive_root;
  }
  return Status::Ok();
}

// A folder that cannot be reached is not missing: says why it could not be read.
Status unreachable(const FileSystem& fs, const std::string& shown, const std::filesystem::path& path) {
  std::vector<std::string> names;
  const Status listed = fs.list(path, &names);
  return Status::IoError("directory " + shown + " could not be reached" +
                         (listed.ok() ? std::string() : ": " + listed.message()));
}

// Goes down the folders `rest` names from `result`, each matched as Windows
// would (case ignored).
Status walk_down(const FileSystem& fs, std::string_view rest, const std::string& shown, CurrentDirectory* result) {
  for (std::string_view part : split_components(rest)) {
    if (part == ".") continue;
    if (part == "..") {
      // Like Windows, ".." at the root of a drive stays there.
      if (result->path != result->drive_root) result->path = result->path.parent_path();
      continue;
    }
    const std::optional<std::string> entry = match_entry(fs, result->path, part, EntryKind::directory);
    if (!entry && fs.kind(result->path / std::string(part)) == EntryKind::unreachable) {
      return unreachable(fs, shown, result->path / std::string(part));
    }
    if (!entry && match_entry(fs, result->path, part, EntryKind::file)) {
      return Status::InvalidArgument("directory " + shown + " is a file, not a folder: " +
                                     (result->path / path_from_utf8(std::string(part))).string());
    }
    if (!entry) {
      return Status::NotFound("directory " + shown + " not found: no folder " + std::string(part) + " in " +
                              result->path.string());
    }
    result->path /= path_from_utf8(*entry);
  }
  return Status::Ok();
}

}  // namespace

Status resolve_directory(const FileSystem& fs, std::string_view text, const CurrentDirectory& current,
                         const DriveMap& drives, CurrentDirectory* out) {
  const std::string shown(text);
  std::string_view rest = text;
  CurrentDirectory result;
  if (Status status = starting_directory(fs, &rest, shown, current, drives, &result); !status.ok()) return status;
  result.path = without_trailing_separator(result.path);
  result.drive_root = without_trailing_separator(result.drive_root);
  if (fs.kind(result.path) == EntryKind::unreachable) return unreachable(fs, shown, result.path);
  if (fs.kind(result.path) != EntryKind::directory) {
    return Status::NotFound("directory " + shown + " not found: " + result.path.string() + " is not a directory");
  }
  if (Status status = walk_down(fs, rest, shown, &result); !status.ok()) return status;
  *out = std::move(result);
  return Status::Ok();
}

bool is_data_file_name(std::string_view name) {
  for (const char* data : {kLotFileName, kFacilityFileName, kRationFileName, kFeedFileName, kVetFileName,
                           kMedicineFileName, kMarketFileName, kOperatorFileName, kDirectoryListFileName}) {
    if (equal_ignoring_case(name, data)) return true;
  }
  return false;
}

std::filesystem::path find_data_file(const FileSystem& fs, const std::filesystem::path& directory,
                                     std::string_view name) {
  const std::optional<std::string> entry = match_entry(fs, directory, name, std::nullopt);
  return directory / path_from_utf8(entry ? *entry : std::string(name));
}

}  // namespace closeout
