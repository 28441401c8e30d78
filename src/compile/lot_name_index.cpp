#include "compile/lot_name_index.h"

#include "records/text.h"

namespace closeout {

LotNameIndex::LotNameIndex(const LotList& lots) : slot_groups_(lots.slots.size(), 0) {
  for (std::size_t r = 1; r < lots.slots.size(); ++r) {
    if (lots.slots[r].empty()) continue;
    const std::string_view name = trim_spaces(lots.slots[r]);
    const auto entry = names_.try_emplace(std::string(name), static_cast<std::uint32_t>(names_.size())).first;
    slot_groups_[r] = entry->second;
  }
}

std::optional<std::uint32_t> LotNameIndex::find(std::string_view stored_name) const {
  const auto entry = names_.find(trim_spaces(stored_name));
  if (entry == names_.end()) return std::nullopt;
  return entry->second;
}

}  // namespace closeout
