#pragma once
// The included lots in thirds by their own "Return/ Hd.-in:" value: highest
// first, ties in adding order. With n ranked lots the top third takes the
// first ceil(n/3), the bottom third the last floor(n/3), the middle third
// the rest; a lot whose value is not available is not ranked.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace closeout {

enum class Third { top, middle, bottom, unranked };

inline constexpr std::array<Third, 4> kThirds{Third::top, Third::middle, Third::bottom, Third::unranked};

// "Top third", "Middle third", "Bottom third", "(unranked)".
std::string_view third_name(Third third);

// returns: each lot's value in adding order (absent: "n/a"). The third of
// each lot, in the same order.
std::vector<Third> rank_in_thirds(const std::vector<std::optional<double>>& returns);

}  // namespace closeout
