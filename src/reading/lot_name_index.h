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

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "reading/lot_list.h"
#include "records/text.h"

namespace closeout {

class LotNameIndex {
 public:
  explicit LotNameIndex(const LotList& lots);

  std::size_t groups() const { return groups_; }
  // The group of the included lot in slot r.
  std::uint32_t group_of_slot(std::size_t r) const { return slot_groups_[r]; }

  // A lot name of at most 16 bytes, trimmed, ready to be looked up.
  struct Key {
    std::uint64_t low = 0;   // its first eight bytes, zero-filled
    std::uint64_t high = 0;  // its next eight
    std::uint64_t hash = 0;
    std::size_t length = 0;
  };
  // The key of a lot name as a record stores it, in a field of at most 16
  // bytes (as every record's lot name is).
  static Key key(std::string_view stored_name) {
    if (stored_name.size() >= 9 && stored_name[0] != ' ') return key_of_field(stored_name);
    const std::string_view name = trim_spaces(stored_name);
    Key key;
    key.length = name.size();
    for (std::size_t i = 0; i < name.size(); ++i) {
      (i < 8 ? key.low : key.high) |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * (i % 8));
    }
    finish(&key);
    return key;
  }

  // Asks for the key's place in the table to be fetched into the cache: the
  // records of a read are keyed first and looked up after, so that their
  // places come from memory all at once rather than one after another.
  void prefetch(const Key& key) const { __builtin_prefetch(&places_[key.hash & mask_]); }

  // The group of the key's name, if any included lot has that name.
  std::optional<std::uint32_t> find(const Key& key) const {
    for (std::uint64_t p = key.hash & mask_; places_[p].group != kEmpty; p = (p + 1) & mask_) {
      const Place& place = places_[p];
      if (place.low == key.low && place.high == key.high && place.length == key.length) return place.group;
    }
    return std::nullopt;
  }
  // The same for a stored name of any length.
  std::optional<std::uint32_t> find(std::string_view stored_name) const {
    const std::string_view name = trim_spaces(stored_name);
    return name.size() > 16 ? find_long(name) : find(key(name));
  }

 private:
  struct Place {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::uint32_t length = 0;
    std::uint32_t group = kEmpty;
  };
  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  std::optional<std::uint32_t> find_long(std::string_view name) const;

  static void finish(Key* key) {
    std::uint64_t h = (key->low * 0x9E3779B97F4A7C15ULL) ^ (key->high * 0xC2B2AE3D27D4EB4FULL) ^ key->length;
    h ^= h >> 29;
    h *= 0xD6E8FEB86659FD93ULL;
    key->hash = h ^ (h >> 32);
  }

  // Eight bytes from p as a little-endian number.
  static std::uint64_t word_at(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return std::endian::native == std::endian::little ? word : __builtin_bswap64(word);
  }

  // A flag (0x80) in each byte of `word` that is not a space.
  static std::uint64_t not_space(std::uint64_t word) {
    constexpr std::uint64_t kSpaces = 0x2020202020202020ULL;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t x = word ^ kSpaces;
    return (((x & kLow7) + kLow7) | x) & ~kLow7;
  }

  // The key of a stored name of 9 to 16 bytes that does not start with a
  // space, from two word loads: the bytes after its last non-space are
  // cleared instead of trimmed one by one.
  static Key key_of_field(std::string_view stored) {
    const std::size_t width = stored.size();
    const std::uint64_t low = word_at(stored.data());
    // The last eight bytes, shifted down to the bytes after the first eight.
    const std::uint64_t high = word_at(stored.data() + width - 8) >> (8 * (16 - width));
    const std::uint64_t high_valid = width == 16 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * (width - 8))) - 1;
    const std::uint64_t high_flags = not_space(high) & high_valid;
    Key key;
    if (high_flags != 0) {
      key.length = 8 + static_cast<std::size_t>(std::bit_width(high_flags)) / 8;
      key.low = low;
      key.high = key.length == 16 ? high : high & ((std::uint64_t{1} << (8 * (key.length - 8))) - 1);
    } else {
      // The first byte is not a space, so some byte of the first eight is not.
      key.length = static_cast<std::size_t>(std::bit_width(not_space(low))) / 8;
      key.low = key.length == 8 ? low : low & ((std::uint64_t{1} << (8 * key.length)) - 1);
    }
    finish(&key);
    return key;
  }

  std::vector<Place> places_;  // open addressing, linear probing, at most half full
  std::uint64_t mask_ = 0;
  std::unordered_map<std::string, std::uint32_t> long_names_;
  std::size_t groups_ = 0;
  std::vector<std::uint32_t> slot_groups_;  // per slot; excluded slots hold no group
};

}  // namespace closeout
