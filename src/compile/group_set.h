#pragma once
// The groups of one key as a run forms them: each lot's group found by its
// identity (what the key compares), a new group made where a lot is the
// first of its kind.

#include <climits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compile/breakdown.h"

namespace closeout {

class GroupSet {
 public:
  // The order of "(none)": after every other group.
  static constexpr int kLast = INT_MAX;

  explicit GroupSet(GroupKey key) : key_(key) {}
  GroupKey key() const { return key_; }

  // The tally of the group `identity`; a group first met is shown as `shown`
  // and placed by `order`, lower first, equal orders by their identities.
  Tally* group(const std::string& identity, std::string_view shown, int order);
  // The group the last group() call found or made, numbered as met.
  std::size_t last_member() const { return last_; }
  // The position a group made now would have among the groups met so far,
  // for keys whose groups stand in the order they were first met.
  int next_position() const { return static_cast<int>(members_.size()); }

  // The groups in their order; *members (if given) gets each one's number as met.
  std::vector<BreakdownGroup> ordered(std::vector<std::size_t>* members = nullptr) const;

 private:
  struct Member {
    std::string identity;
    int order;
    BreakdownGroup group;
  };
  GroupKey key_;
  std::vector<Member> members_;
  std::unordered_map<std::string, std::size_t> index_;  // identity to member
  std::size_t last_ = 0;
};

}  // namespace closeout
