#pragma once
// The figures of a set of totals (a run, a group of lots, one lot), as the
// table of figures defines them. A figure whose divisor is 0, or that is
// not finite, is not available and prints "n/a".

#include <array>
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

struct SummaryFigures {
  bool reportable = false;          // head in at least 1
  double roughage_fraction = 0.12;  // as the criteria give it
  std::array<Figure, kFigureCount> figures{};  // in table order

  const Figure& operator[](FigureId id) const { return figures[index_of(id)]; }
  Figure& operator[](FigureId id) { return figures[index_of(id)]; }
};

// The figure as the report prints it: by its pattern, or "n/a".
std::string figure_text(const Figure& figure, char decimal_separator = '.');

// Raises the guarded divisors of *totals (reference feed pounds and market
// head from 0 to 1), then computes every figure of the table.
SummaryFigures prepare_figures(RunTotals* totals, double roughage_fraction);

}  // namespace closeout
