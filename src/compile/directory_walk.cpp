/*
 * Walks a run's directories in order. The default directory sits at the box one past the last
 * further box, and each further box follows down to the first, each text resolved against the
 * directory last found. A visit whose text fails to resolve or canonicalise keeps the earlier
 * current directory and records why. A folder already entered, compared by canonical path, is
 * marked listed twice. Only the remaining visits reach the read callback. directories_to_read runs
 * the same walk with a callback that only collects paths.
 */
#include "compile/directory_walk.h"

#include <set>

#include "compile/directory_resolution.h"
#include "records/text.h"

namespace closeout {

std::vector<DirectoryVisit> walk_directories(const ParsedCriteria& criteria, const CompileEnvironment& env,
                                             const CurrentDirectory& default_directory,
                                             const std::function<void(DirectoryVisit*)>& read) {
  std::vector<DirectoryVisit> visits;
  CurrentDirectory current = default_directory;
  std::set<std::filesystem::path> entered;
  // With n further boxes the default one is box n, so the loop starts there and counts down to box
  // 0.
  const int default_box = static_cast<int>(criteria.further_directories.size());
  for (int box = default_box; box >= 0; --box) {
    const std::string& text =
        box == default_box ? criteria.default_directory : criteria.further_directories[static_cast<std::size_t>(box)];
    // A blank text makes no visit at all, not even one marked not read.
    if (text.empty()) continue;
    DirectoryVisit visit;
    visit.box = box;
    visit.text = cp1252_to_utf8(text);
    CurrentDirectory next = default_directory;
    // The caller has already resolved the default box, so next keeps default_directory. Every
    // other box resolves from current, the last directory found.
    Status status = box == default_box ? Status::Ok() : resolve_directory_text(env, text, current, &next);
    std::filesystem::path canonical;
    if (status.ok()) status = env.fs->canonical(next.path, &canonical);
    if (!status.ok()) {
      // Not found or not reachable: the current directory stays as it was.
      visit.detail = status.message();
      // Any failure code other than these two keeps the initial reason, not_found.
      if (status.code() == Status::Code::io_error) visit.reason = NotReadReason::could_not_be_read;
      if (status.code() == Status::Code::invalid_argument) visit.reason = NotReadReason::not_a_folder;
    } else {
      // current moves before the duplicate check, so a folder listed twice still becomes the base
      // for the next relative text, though it is not read.
      current = next;
      visit.path = next.path;
      if (!entered.insert(canonical).second) {
        visit.reason = NotReadReason::listed_twice;
      } else {
        read(&visit);
      }
    }
    visits.push_back(visit);
  }
  return visits;
}

std::vector<std::filesystem::path> directories_to_read(const Criteria& criteria, const CompileEnvironment& env) {
  const ParsedCriteria parsed = parse_criteria(criteria);
  CurrentDirectory default_directory;
  // A default directory that cannot be resolved gives an empty list rather than an error.
  if (!resolve_default_directory(parsed.default_directory, env, &default_directory).ok()) return {};
  std::vector<std::filesystem::path> folders;
  walk_directories(parsed, env, default_directory, [&](DirectoryVisit* visit) { folders.push_back(visit->path); });
  return folders;
}

}  // namespace closeout
