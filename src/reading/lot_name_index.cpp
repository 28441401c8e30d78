/*
 * Builds the index in one pass over the slots: a trimmed name that find already knows reuses its
 * group, so lots sharing a name share it, and a new name takes the next group number and goes to
 * the flat table or, past 16 bytes, to the map.
 */
#include "reading/lot_name_index.h"

#include <bit>

namespace closeout {

LotNameIndex::LotNameIndex(const LotList& lots) : slot_groups_(lots.slots.size(), 0) {
  std::size_t included = 0;
  for (const std::string& slot : lots.slots) included += slot.empty() ? 0 : 1;
  // Twice the included count plus two, rounded up to a power of two, keeps the table at most half
  // full and lets the mask serve as modulus: 5 included lots give 16 places, mask 15.
  places_.resize(std::bit_ceil(included * 2 + 2));
  mask_ = places_.size() - 1;
  for (std::size_t r = 1; r < lots.slots.size(); ++r) {
    if (lots.slots[r].empty()) continue;
    const std::string_view name = trim_spaces(lots.slots[r]);
    if (const std::optional<std::uint32_t> group = find(name)) {
      slot_groups_[r] = *group;
      continue;
    }
    const auto group = static_cast<std::uint32_t>(groups_++);
    slot_groups_[r] = group;
    if (name.size() > 16) {
      long_names_.emplace(name, group);
      continue;
    }
    const Key key = LotNameIndex::key(name);
    std::uint64_t p = key.hash & mask_;
    while (places_[p].group != kEmpty) p = (p + 1) & mask_;
    places_[p] = Place{key.low, key.high, static_cast<std::uint32_t>(key.length), group};
  }
}

std::optional<std::uint32_t> LotNameIndex::find_long(std::string_view name) const {
  const auto entry = long_names_.find(std::string(name));
  if (entry == long_names_.end()) return std::nullopt;
  return entry->second;
}

}  // namespace closeout
