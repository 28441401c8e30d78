#pragma once
// The names of a directory's included lots, trimmed, each given a group
// number: a record of the feed, vet, medicine or market file belongs to the
// group of its trimmed lot name. Lots that share a name share a group, so
// each of them collects every record of that name, as the reference does;
// a blank name is a name like any other.
//
// Millions of record names are looked up per directory, most of them
// misses, so names of up to 16 bytes (every name a lot record can hold) sit
// in a flat open-addressed table as two words; longer ones in a plain map.

#include <array>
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
  std::optional<std::uint32_t> find(std::string_view stored_name) const;

 private:
  struct ShortName {
    std::array<std::uint64_t, 2> words{};  // the bytes, zero-filled
    std::uint32_t length = 0;
    bool operator==(const ShortName&) const = default;
  };
  struct Place {
    ShortName name;
    std::uint32_t group = kEmpty;
  };
  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  static ShortName short_name(std::string_view name);
  static std::uint64_t hash(const ShortName& name);
  std::optional<std::uint32_t> find_trimmed(std::string_view name) const;

  std::vector<Place> places_;  // open addressing, linear probing
  std::uint64_t mask_ = 0;
  std::unordered_map<std::string, std::uint32_t> long_names_;
  std::size_t groups_ = 0;
  std::vector<std::uint32_t> slot_groups_;  // per slot; excluded slots hold no group
};

}  // namespace closeout
