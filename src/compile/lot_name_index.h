#pragma once
// The names of a directory's included lots, trimmed, each given a group
// number: a record of the feed, vet, medicine or market file belongs to the
// group of its trimmed lot name. Lots that share a name share a group, so
// each of them collects every record of that name, as the reference does;
// a blank name is a name like any other.
//
// Millions of record names are looked up per directory, so names of up to
// 16 bytes (every name a lot record can hold) sit in a flat open-addressed
// table as two words, and a look-up builds no string; longer names go to a
// plain map.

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

  std::size_t groups() const { return groups_; }
  // The group of the included lot in slot r.
  std::uint32_t group_of_slot(std::size_t r) const { return slot_groups_[r]; }

  // The group of a lot name as a record stores it (trimmed here), if any
  // included lot has that name.
  std::optional<std::uint32_t> find(std::string_view stored_name) const {
    std::size_t first = 0;
    std::size_t last = stored_name.size();
    while (first < last && stored_name[first] == ' ') ++first;
    while (last > first && stored_name[last - 1] == ' ') --last;
    return find_trimmed(stored_name.substr(first, last - first));
  }

 private:
  struct Place {
    std::uint64_t low = 0;   // the name's first eight bytes, zero-filled
    std::uint64_t high = 0;  // its next eight
    std::uint32_t length = 0;
    std::uint32_t group = kEmpty;
  };
  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  // The bytes of a name of up to 16 bytes as two little words.
  static void words(std::string_view name, std::uint64_t* low, std::uint64_t* high) {
    *low = 0;
    *high = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
      (i < 8 ? *low : *high) |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * (i % 8));
    }
  }
  static std::uint64_t hash(std::uint64_t low, std::uint64_t high, std::size_t length) {
    std::uint64_t h = (low * 0x9E3779B97F4A7C15ULL) ^ (high * 0xC2B2AE3D27D4EB4FULL) ^ length;
    h ^= h >> 29;
    h *= 0xD6E8FEB86659FD93ULL;
    return h ^ (h >> 32);
  }

  std::optional<std::uint32_t> find_trimmed(std::string_view name) const {
    if (name.size() > 16) return find_long(name);
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    words(name, &low, &high);
    for (std::uint64_t p = hash(low, high, name.size()) & mask_; places_[p].group != kEmpty; p = (p + 1) & mask_) {
      const Place& place = places_[p];
      if (place.low == low && place.high == high && place.length == name.size()) return place.group;
    }
    return std::nullopt;
  }
  std::optional<std::uint32_t> find_long(std::string_view name) const;

  std::vector<Place> places_;  // open addressing, linear probing, at most half full
  std::uint64_t mask_ = 0;
  std::unordered_map<std::string, std::uint32_t> long_names_;
  std::size_t groups_ = 0;
  std::vector<std::uint32_t> slot_groups_;  // per slot; excluded slots hold no group
};

}  // namespace closeout
