#pragma once
// Records collected in file order, each with the group of its lot name, then
// laid out group by group. Within a group they keep their file order, which
// is the order the reference adds them in: float totals are rounded after
// every addition, so the order is part of the result.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace closeout {

template <typename Record>
class GroupedRecords {
 public:
  void add(std::uint32_t group, Record record) { collected_.emplace_back(group, std::move(record)); }

  // A stable counting sort by group; call once, after the last add.
  void arrange(std::size_t groups) {
    starts_.assign(groups + 1, 0);
    for (const auto& entry : collected_) ++starts_[entry.first + 1];
    for (std::size_t g = 1; g <= groups; ++g) starts_[g] += starts_[g - 1];
    std::vector<std::size_t> next(starts_.begin(), starts_.end() - 1);
    std::vector<Record> arranged(collected_.size());
    for (auto& entry : collected_) arranged[next[entry.first]++] = std::move(entry.second);
    arranged_ = std::move(arranged);
    collected_ = {};
  }

  // The records of a group, in file order.
  std::span<const Record> of(std::uint32_t group) const {
    return std::span<const Record>(arranged_).subspan(starts_[group], starts_[group + 1] - starts_[group]);
  }

 private:
  std::vector<std::pair<std::uint32_t, Record>> collected_;
  std::vector<Record> arranged_;
  std::vector<std::size_t> starts_;
};

}  // namespace closeout
