/*
 * Builds the note shown when a data file ends in part of a record. It adds the note to the run's
 * notices after opening the file as the run opens it.
 */
#include "compile/partial_record_notice.h"

#include <cctype>

#include "reading/data_files.h"
#include "records/record_file.h"

namespace closeout {

std::string partial_record_notice(std::string_view directory_text, std::string_view file_name,
                                  std::uint64_t whole_records) {
  std::string file(file_name);
  // File names are shown in upper case, converted byte by byte.
  for (char& c : file) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string path(directory_text);
  // A separator is added only when the directory ends in neither '\' nor ':', so "C:" gives
  // "C:LOTFILE.YBX".
  if (!path.empty() && path.back() != '\\' && path.back() != ':') path += '\\';
  const bool one = whole_records == 1;
  return path + file + " ends in a partial record; the " + std::to_string(whole_records) +
         (one ? " whole record before it was read" : " whole records before it were read");
}

Status note_partial_record(const FileSystem& fs, const std::filesystem::path& directory,
                           std::string_view directory_text, std::string_view name, std::size_t record_length,
                           std::vector<std::string>* notices) {
  RecordFile file;
  const Status status = open_data_file(fs, directory, name, record_length, &file);
  // The open status is returned whether or not a notice was added.
  if (status.ok() && file.length() % record_length != 0) {
    notices->push_back(partial_record_notice(directory_text, name, file.whole_records()));
  }
  return status;
}

}  // namespace closeout
