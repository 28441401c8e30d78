#pragma once
// What a run did with each directory it was asked to read.

#include <cstdint>
#include <filesystem>
#include <string>

namespace closeout {

enum class NotReadReason {
  not_found,
  listed_twice,
  could_not_be_read,
  figures_out_of_range,
  no_lot_file,
  not_a_folder,
};
const char* reason_text(NotReadReason reason);  // "not found", "listed twice", ...

struct DirectoryVisit {
  // 0..n-1 a further directory, n (16 but on a long command line) the default one
  int box = 16;
  std::string text;       // trimmed, upper case (UTF-8)
  std::filesystem::path path;   // resolved, when found
  bool read = false;
  NotReadReason reason = NotReadReason::not_found;  // when !read
  std::string detail;     // the underlying error, for logs and JSON
  std::int64_t lots_included = 0;
};

// Beginning the line (or the CSV row) of a directory that was not read.
inline constexpr const char* kNotReadLabel = "Not read:";

// "C:\PEN4 (not found)": the directory and why it was not read.
std::string not_read_detail(const DirectoryVisit& visit);

// "Not read: C:\PEN4 (not found)", shown on one line whatever the text holds.
std::string not_read_text(const DirectoryVisit& visit);

}  // namespace closeout
