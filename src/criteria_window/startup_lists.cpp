#include "criteria_window/startup_lists.h"

#include "compile/directory_resolution.h"
#include "compile/parsed_criteria.h"
#include "compile/saved_directories.h"
#include "records/ration_record.h"
#include "records/record_file.h"
#include "records/text.h"

namespace closeout {
namespace {

// Every whole record from the last to the first; a trailing part-record is
// not a feed.
void read_feeds(const CompileEnvironment& env, const std::filesystem::path& folder,
                std::vector<std::string>* feeds) {
  RecordFile rations;
  if (!RecordFile::open(*env.fs, find_data_file(*env.fs, folder, kRationFileName),
                        kRationRecordLength, &rations)
           .ok()) {
    return;
  }
  std::vector<std::uint8_t> buffer;
  ByteView record;
  std::vector<std::string> names;
  for (std::uint64_t r = rations.whole_records(); r >= 1; --r) {
    if (!rations.read(r, &buffer, &record).ok()) return;  // an unreadable file lists no feed
    names.push_back(cp1252_to_utf8(decode_ration(record).feed_name));
  }
  *feeds = std::move(names);
}

}  // namespace

StartupLists read_startup_lists(const CompileEnvironment& env, const Criteria& criteria) {
  StartupLists lists;
  CurrentDirectory folder;
  if (resolve_default_directory(directory_text(criteria.default_directory), env, &folder).ok()) {
    load_further_directories(criteria.default_directory, env, &lists.directories);  // none saved: all blank
    read_feeds(env, folder.path, &lists.reference_feeds);
  }
  lists.reference_feeds.emplace_back();
  return lists;
}

}  // namespace closeout
