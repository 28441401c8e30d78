/*
 * Gives each lot a third by sorting the indices of lots that have a value, highest value first.
 */
#include "compile/thirds.h"

#include <algorithm>
#include <cstddef>

namespace closeout {

std::string_view third_name(Third third) {
  switch (third) {
    case Third::top: return "Top third";
    case Third::middle: return "Middle third";
    case Third::bottom: return "Bottom third";
    case Third::unranked: return "(unranked)";
  }
  // Reached only for a value outside the enum.
  return "";
}

std::vector<Third> rank_in_thirds(const std::vector<std::optional<double>>& returns) {
  std::vector<Third> thirds(returns.size(), Third::unranked);
  std::vector<std::size_t> ranked;
  for (std::size_t i = 0; i < returns.size(); ++i) {
    if (returns[i]) ranked.push_back(i);
  }
  // stable_sort keeps lots with equal values in adding order.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [&](std::size_t a, std::size_t b) { return *returns[a] > *returns[b]; });
  const std::size_t n = ranked.size();
  // With n = 7, top is 3 (ranks 0 to 2) and bottom_from is 5 (ranks 5 and 6), leaving ranks 3 and
  // 4 middle. With n = 1 the single lot is top.
  const std::size_t top = (n + 2) / 3;
  const std::size_t bottom_from = n - n / 3;
  for (std::size_t rank = 0; rank < n; ++rank) {
    thirds[ranked[rank]] = rank < top ? Third::top : rank >= bottom_from ? Third::bottom : Third::middle;
  }
  return thirds;
}

}  // namespace closeout
