#pragma once
// The names of a directory's included lots, trimmed, each given a group
// number: a record of the feed, vet, medicine or market file belongs to the
// group of its trimmed lot name. Lots that share a name share a group, so
// each of them collects every record of that name, as the reference does;
// a blank name is a name like any other.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "compile/lot_list.h"

namespace closeout {

class LotNameIndex {
 public:
  explicit LotNameIndex(const LotList& lots);

  std::size_t groups() const { return names_.size(); }
  // The group of the included lot in slot r.
  std::uint32_t group_of_slot(std::size_t r) const { return slot_groups_[r]; }
  // The group of a lot name as a record stores it (trimmed here), if any
  // included lot has that name.
  std::optional<std::uint32_t> find(std::string_view stored_name) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> names_;
  std::vector<std::uint32_t> slot_groups_;  // per slot; excluded slots hold no group
};

}  // namespace closeout
