#include "compile/startup_lists.h"

#include <algorithm>

#include "compile/directory_resolution.h"
#include "compile/lot_classification.h"
#include "compile/parsed_criteria.h"
#include "compile/saved_directories.h"
#include "records/lot_record.h"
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

// The span of the lots' start years, as hints for the year boxes. A file that
// cannot be read gives no hint rather than a wrong one.
void read_lot_years(const CompileEnvironment& env, const std::filesystem::path& folder, StartupLists* lists) {
  RecordFile lots;
  if (!RecordFile::open(*env.fs, find_data_file(*env.fs, folder, kLotFileName), kLotRecordLength, &lots).ok()) {
    return;
  }
  std::vector<std::uint8_t> buffer;
  ByteView record;
  std::string first, last;
  for (std::uint64_t r = 1; r <= lots.whole_records(); ++r) {
    if (!lots.read(r, &buffer, &record).ok()) return;
    const std::string year(start_year(decode_lot(record)));
    if (year.size() != 4 || !std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    if (first.empty() || year < first) first = year;
    if (last.empty() || year > last) last = year;
  }
  lists->first_year = first;
  lists->last_year = last;
}

}  // namespace

StartupLists read_startup_lists(const CompileEnvironment& env, const Criteria& criteria) {
  StartupLists lists;
  CurrentDirectory folder;
  if (resolve_default_directory(directory_text(criteria.default_directory), env, &folder).ok()) {
    load_further_directories(criteria.default_directory, env, &lists.directories);  // none saved: all blank
    read_feeds(env, folder.path, &lists.reference_feeds);
    read_lot_years(env, folder.path, &lists);
  }
  lists.reference_feeds.emplace_back();
  return lists;
}

}  // namespace closeout
