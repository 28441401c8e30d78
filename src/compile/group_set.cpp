#include "compile/group_set.h"

#include <algorithm>

namespace closeout {

Tally* GroupSet::group(const std::string& identity, std::string_view shown, int order) {
  auto [found, made] = index_.emplace(identity, members_.size());
  if (made) members_.push_back(Member{identity, order, BreakdownGroup{std::string(shown), Tally{}, {}}});
  return &members_[found->second].group.tally;
}

std::vector<BreakdownGroup> GroupSet::ordered() const {
  std::vector<const Member*> members;
  for (const Member& member : members_) members.push_back(&member);
  std::stable_sort(members.begin(), members.end(), [](const Member* a, const Member* b) {
    return a->order != b->order ? a->order < b->order : a->identity < b->identity;
  });
  std::vector<BreakdownGroup> groups;
  for (const Member* member : members) groups.push_back(member->group);
  return groups;
}

}  // namespace closeout
