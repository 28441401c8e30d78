/*
 * Groups stay in members_ in the order they were first met, and index_ maps an identity to its
 * position; ordered() sorts pointers by order, then identity, leaving members_ unchanged.
 */
#include "compile/group_set.h"

#include <algorithm>

namespace closeout {

Tally* GroupSet::group(const std::string& identity, std::string_view shown, int order) {
  auto [found, made] = index_.emplace(identity, members_.size());
  // A repeated identity keeps the shown text and order of its first call; later calls only return
  // its tally.
  if (made) members_.push_back(Member{identity, order, BreakdownGroup{std::string(shown), Tally{}, {}}});
  last_ = found->second;
  return &members_[last_].group.tally;
}

std::vector<BreakdownGroup> GroupSet::ordered(std::vector<std::size_t>* numbers) const {
  std::vector<const Member*> members;
  for (const Member& member : members_) members.push_back(&member);
  std::stable_sort(members.begin(), members.end(), [](const Member* a, const Member* b) {
    return a->order != b->order ? a->order < b->order : a->identity < b->identity;
  });
  std::vector<BreakdownGroup> groups;
  for (const Member* member : members) groups.push_back(member->group);
  if (numbers) {
    numbers->clear();
    // The pointer's distance from the start of members_ gives each group's number as met.
    for (const Member* member : members) numbers->push_back(static_cast<std::size_t>(member - members_.data()));
  }
  return groups;
}

}  // namespace closeout
