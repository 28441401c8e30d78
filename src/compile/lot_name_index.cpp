/*
 * Groups the included slots of a lot list by trimmed name. Each distinct name gets a group number
 * in order of first appearance from slot 1, and slot_groups_ maps each slot to its group. Names
 * that fit in ShortName's words are packed and kept in an open-addressing table with linear
 * probing; longer names go to long_names_. find trims a stored name before looking it up.
 */
#include "compile/lot_name_index.h"

#include <bit>

#include "records/text.h"

namespace closeout {

LotNameIndex::ShortName LotNameIndex::short_name(std::string_view name) {
  ShortName out;
  out.length = static_cast<std::uint32_t>(name.size());
  // Byte by byte into the words: cheaper for a dozen bytes than a call to memcpy.
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Byte i goes into word i/8 at bit 8*(i%8), so "AB" gives words[0] = 0x4241; callers keep
    // names within the words' size.
    out.words[i / 8] |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * (i % 8));
  }
  return out;
}

std::uint64_t LotNameIndex::hash(const ShortName& name) {
  // The length is mixed in so that names differing only by trailing zero bytes get different keys.
  std::uint64_t h = (name.words[0] * 0x9E3779B97F4A7C15ULL) ^ (name.words[1] * 0xC2B2AE3D27D4EB4FULL) ^ name.length;
  h ^= h >> 29;
  h *= 0xD6E8FEB86659FD93ULL;
  return h ^ (h >> 32);
}

LotNameIndex::LotNameIndex(const LotList& lots) : slot_groups_(lots.slots.size(), 0) {
  std::size_t included = 0;
  for (const std::string& slot : lots.slots) included += slot.empty() ? 0 : 1;
  // The size is a power of two, so mask_ replaces the modulo, and it is at least 2*included+2, so
  // the table is never more than half full and every probe reaches an empty place; for example, 5
  // included lots give 12, rounded to 16.
  places_.resize(std::bit_ceil(included * 2 + 2));
  mask_ = places_.size() - 1;
  // Slot 0 is skipped, and empty slots are not included and keep group 0 in slot_groups_.
  for (std::size_t r = 1; r < lots.slots.size(); ++r) {
    if (lots.slots[r].empty()) continue;
    const std::string_view name = trim_spaces(lots.slots[r]);
    // A repeated trimmed name joins the group of its first slot instead of making a new one.
    if (const std::optional<std::uint32_t> group = find_trimmed(name)) {
      slot_groups_[r] = *group;
      continue;
    }
    const auto group = static_cast<std::uint32_t>(groups_++);
    slot_groups_[r] = group;
    if (name.size() > sizeof(ShortName::words)) {
      long_names_.emplace(name, group);
      continue;
    }
    const ShortName key = short_name(name);
    std::uint64_t place = hash(key) & mask_;
    while (places_[place].group != kEmpty) place = (place + 1) & mask_;
    places_[place] = Place{key, group};
  }
}

std::optional<std::uint32_t> LotNameIndex::find_trimmed(std::string_view name) const {
  if (name.size() > sizeof(ShortName::words)) {
    const auto entry = long_names_.find(std::string(name));
    if (entry == long_names_.end()) return std::nullopt;
    return entry->second;
  }
  const ShortName key = short_name(name);
  // A lookup probes from the hash place until it finds an equal key or reaches an empty place,
  // which means the name is absent.
  for (std::uint64_t place = hash(key) & mask_; places_[place].group != kEmpty; place = (place + 1) & mask_) {
    if (places_[place].name == key) return places_[place].group;
  }
  return std::nullopt;
}

std::optional<std::uint32_t> LotNameIndex::find(std::string_view stored_name) const {
  return find_trimmed(trim_spaces(stored_name));
}

}  // namespace closeout
