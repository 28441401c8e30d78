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
  explicit GroupedRecords(std::size_t groups = 0) : first_(groups, kNone), last_(groups, kNone) {}

  void add(std::uint32_t group, const Record& record) {
    std::uint32_t b = last_[group];
    if (b == kNone || block(b).count == kBlockRecords) {
      const std::uint32_t added = new_block();
      (b == kNone ? first_[group] : block(b).next) = added;
      last_[group] = b = added;
    }
    Block& into = block(b);
    into.records[into.count++] = record;
  }

  // Asks for the block that the group's next record goes to to be fetched
  // into the cache.
  void prefetch(std::uint32_t group) const {
    const std::uint32_t b = last_[group];
    if (b == kNone) return;
    const auto* bytes = reinterpret_cast<const char*>(&block(b));
    for (std::size_t offset = 0; offset < sizeof(Block); offset += 64) __builtin_prefetch(bytes + offset, 1);
  }

  // Calls visit(record) for the group's records in the order they were
  // added, until visit returns false; returns whether it never did.
  template <typename Visit>
  bool for_each(std::uint32_t group, Visit&& visit) const {
    for (std::uint32_t b = first_[group]; b != kNone; b = block(b).next) {
      const Block& from = block(b);
      for (std::uint32_t i = 0; i < from.count; ++i) {
        if (!visit(from.records[i])) return false;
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

  struct Block {
    std::array<Record, kBlockRecords> records;
    std::uint32_t count = 0;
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

  std::vector<std::uint32_t> first_;  // per group: its first block, or kNone
  std::vector<std::uint32_t> last_;   // per group: its last block, or kNone
  std::vector<std::unique_ptr<Block[]>> slabs_;
  std::uint32_t blocks_ = 0;
};

}  // namespace closeout
