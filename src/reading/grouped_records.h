#pragma once
// Records kept group by group while a file is read once: each group is a
// chain of blocks, and a record is appended to its group's last block. A
// group's records come back in the order they were added, which is file
// order: the order the reference adds them in (float totals are rounded
// after every addition, so the order is part of the result).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace closeout {

template <typename Record>
class GroupedRecords {
 public:
  explicit GroupedRecords(std::size_t groups = 0) : groups_(groups) {}

  // Where the group's last block and its count sit apart from the blocks, so
  // that adding a record waits for no block to come from memory: the record
  // is only stored.
  void add(std::uint32_t group, const Record& record) {
    Group& into = groups_[group];
    if (into.last == kNone || into.count == kBlockRecords) {
      const std::uint32_t added = new_block();
      (into.last == kNone ? into.first : block(into.last).next) = added;
      into.last = added;
      into.count = 0;
    }
    block(into.last).records[into.count++] = record;
  }

  // Asks for the place of the group's next record to be fetched into the
  // cache.
  void prefetch(std::uint32_t group) const {
    const Group& into = groups_[group];
    if (into.last != kNone && into.count < kBlockRecords) __builtin_prefetch(&block(into.last).records[into.count], 1);
  }

  // Calls visit(record) for the group's records in the order they were
  // added, until visit returns false; returns whether it never did.
  template <typename Visit>
  bool for_each(std::uint32_t group, Visit&& visit) const {
    const Group& from = groups_[group];
    for (std::uint32_t b = from.first; b != kNone; b = block(b).next) {
      const std::uint32_t count = b == from.last ? from.count : kBlockRecords;
      for (std::uint32_t i = 0; i < count; ++i) {
        if (!visit(block(b).records[i])) return false;
      }
    }
    return true;
  }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  // About 256 bytes of records a block: most lots have a handful of sales
  // and treatments but hundreds of feed issues.
  static constexpr std::uint32_t kBlockRecords =
      sizeof(Record) >= 128 ? 2 : static_cast<std::uint32_t>(256 / sizeof(Record));

  struct Group {
    std::uint32_t first = kNone;  // its first block, or kNone
    std::uint32_t last = kNone;   // its last block, or kNone
    std::uint32_t count = 0;      // records in its last block
  };
  struct Block {
    std::array<Record, kBlockRecords> records;
    std::uint32_t next = kNone;
  };

  // Blocks are made in slabs of about 256 KiB and never move.
  static constexpr std::uint32_t kSlabBlocks = static_cast<std::uint32_t>((256 << 10) / sizeof(Block));

  Block& block(std::uint32_t b) { return slabs_[b / kSlabBlocks][b % kSlabBlocks]; }
  const Block& block(std::uint32_t b) const { return slabs_[b / kSlabBlocks][b % kSlabBlocks]; }

  std::uint32_t new_block() {
    if (blocks_ % kSlabBlocks == 0) slabs_.push_back(std::make_unique<Block[]>(kSlabBlocks));
    return blocks_++;
  }

  std::vector<Group> groups_;
  std::vector<std::unique_ptr<Block[]>> slabs_;
  std::uint32_t blocks_ = 0;
};

}  // namespace closeout
