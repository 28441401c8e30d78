/*
 * Writes a file by streaming text into a hidden temporary file beside it, then renaming the
 * temporary over the target only when something was written. The target is touched only by that
 * final rename. is_data_file compares resolved paths to tell whether an output file would sit
 * directly in one of the given folders under a data file's name.
 */
#include "cli/output_file.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <system_error>

#include "records/data_path.h"

namespace closeout {
namespace {

// Falls back to the path as given when it cannot be resolved, so the comparison still happens,
// just without normalising.
std::filesystem::path where(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(path), error);
  return error ? path : canonical;
}

}  // namespace

Status replace_file(const std::filesystem::path& file, const TextWriter& write_text) {
  // A bare file name gets its temporary file in the current directory, the same folder the rename
  // targets.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  // The name is "." plus the file name, the steady-clock count and the counter. The counter tells
  // apart calls made within the same clock tick.
  const std::filesystem::path temp =
      folder / ("." + file.filename().string() + "." + std::to_string(stamp) + "-" + std::to_string(counter++));
  const auto remove_temp = [&] {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
  };
  auto failed = [&](const std::string& what, const std::error_code& reason) {
    remove_temp();
    return Status::IoError("cannot " + what + " " + file.string() + ": " + reason.message());
  };
  bool written = false;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return failed("write", std::error_code(errno, std::generic_category()));
    try {
      write_text([&](std::string_view piece) {
        // written becomes true only on a non-empty piece.
        written = written || !piece.empty();
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      });
    } catch (...) {
      out.close();
      remove_temp();
      throw;
    }
    out.close();
    if (!out) return failed("write", std::error_code(errno, std::generic_category()));
  }
  // When nothing or only empty pieces were written, an existing target keeps its contents and the
  // call still reports Ok.
  if (!written) {
    remove_temp();
    return Status::Ok();
  }
  std::error_code error;
  std::filesystem::rename(temp, file, error);
  if (error) return failed("replace", error);
  return Status::Ok();
}

bool is_data_file(const std::filesystem::path& file, const std::vector<std::filesystem::path>& folders) {
  const std::filesystem::path target = where(file);
  const bool data_name = is_data_file_name(target.filename().string());
  if (!data_name) return false;
  for (const std::filesystem::path& folder : folders) {
    // Matches only the folder that directly holds the file, not a folder higher up.
    if (where(folder) == target.parent_path()) return true;
  }
  return false;
}

}  // namespace closeout
