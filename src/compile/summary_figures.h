#pragma once
// The figures of a set of totals (a run, a group of lots, one lot), as the
// table of figures defines them. A figure whose divisor is 0, or that is
// not finite, is not available and prints "n/a".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "compile/figure_table.h"
#include "compile/run_totals.h"

namespace closeout {

struct Figure {
  double value = 0;
  FigureId id = FigureId::purchase_per_head;
  bool available = false;
  bool present = true;  // false: a carcass percentage without its head, left out

  const FigureDefinitionEntry& entry() const { return figure_entry(id); }
  std::string_view label() const { return entry().label; }
  int decimals() const { return entry().decimals; }
};

// Every figure of the table. A run keeps one set for each lot of its lot
// list, so the values are kept apart from their flags, a bit each.
class SummaryFigures {
 public:
  bool reportable = false;          // head in at least 1
  double roughage_fraction = 0.12;  // as the criteria give it

  Figure operator[](FigureId id) const {
    const std::size_t i = index_of(id);
    return Figure{values_[i], id, (available_ >> i & 1) != 0, (present_ >> i & 1) != 0};
  }
  // Every figure, in table order.
  std::array<Figure, kFigureCount> all() const;

  void set(const Figure& figure);
  void mark_unavailable() { available_ = 0; }

 private:
  static_assert(kFigureCount <= 64, "a bit for each figure");
  std::array<double, kFigureCount> values_{};
  std::uint64_t available_ = 0;
  std::uint64_t present_ = 0;
};

// The figure as the report prints it: by its pattern, or "n/a".
std::string figure_text(const Figure& figure, char decimal_separator = '.');

// Raises the guarded divisors of *totals (reference feed pounds and market
// head from 0 to 1), then computes every figure of the table.
SummaryFigures prepare_figures(RunTotals* totals, double roughage_fraction);

}  // namespace closeout
