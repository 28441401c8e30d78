#pragma once
// Which lots of a lot list are shown, in which order, and which of their
// figures: the whole list in adding order unless chosen otherwise.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compile/included_lot.h"

namespace closeout {

struct LotListChoice {
  std::optional<FigureId> sort_by;  // ascending, or descending; "n/a" last either way
  bool descending = false;
  std::optional<std::size_t> top;   // only the first lots, after sorting
  std::vector<FigureId> figures;    // the figure columns in order; empty: every figure in table order
};

// The lots shown, as places in `lots`, in the order shown; ties keep their
// adding order.
std::vector<std::size_t> lots_shown(const std::vector<IncludedLot>& lots, const LotListChoice& choice);

// The figure columns shown.
std::vector<FigureId> figures_shown(const LotListChoice& choice);

// The figure whose stable id is `key`; none when no figure has it.
std::optional<FigureId> figure_with_key(std::string_view key);
// "purchase_per_head, purchase_per_cwt, ... or breakeven_with_purchase".
std::string listed_figure_keys();

}  // namespace closeout
