/*
 * Chooses which lots and figure columns a lot list shows, and maps figure keys to ids. lots_shown
 * starts from the places 0..n-1, sorts them by one figure when asked, then cuts them to the top
 * count; the key functions walk figure_table() in its order.
 */
#include "report/lot_list_choice.h"

#include <algorithm>
#include <numeric>

namespace closeout {

std::vector<std::size_t> lots_shown(const std::vector<IncludedLot>& lots, const LotListChoice& choice) {
  std::vector<std::size_t> shown(lots.size());
  std::iota(shown.begin(), shown.end(), std::size_t{0});
  if (choice.sort_by) {
    const FigureId id = *choice.sort_by;
    const bool descending = choice.descending;
    // A stable sort is needed because the comparator calls two lots without the figure equal. Lots
    // that tie, and all lots without the figure, therefore keep their adding order.
    std::stable_sort(shown.begin(), shown.end(), [&](std::size_t a, std::size_t b) {
      const Figure left = lots[a].figures[id];
      const Figure right = lots[b].figures[id];
      const bool left_shown = left.available && left.present;
      const bool right_shown = right.available && right.present;
      if (left_shown != right_shown) return left_shown;  // "n/a" and absent ones last
      if (!left_shown) return false;
      return descending ? left.value > right.value : left.value < right.value;
    });
  }
  // A top at or above the count keeps every lot; a top of 0 leaves none.
  if (choice.top && *choice.top < shown.size()) shown.resize(*choice.top);
  return shown;
}

std::vector<FigureId> figures_shown(const LotListChoice& choice) {
  if (!choice.figures.empty()) return choice.figures;
  std::vector<FigureId> all;
  for (const FigureDefinitionEntry& entry : figure_table()) all.push_back(entry.id);
  return all;
}

std::optional<FigureId> figure_with_key(std::string_view key) {
  for (const FigureDefinitionEntry& entry : figure_table()) {
    if (entry.key == key) return entry.id;
  }
  return std::nullopt;
}

std::string listed_figure_keys() {
  std::string text;
  const auto& table = figure_table();
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Keys a, b and c give "a, b or c"; a single key stands alone, and an empty table gives an
    // empty text.
    text += i == 0 ? "" : i + 1 == table.size() ? " or " : ", ";
    text += table[i].key;
  }
  return text;
}

}  // namespace closeout
