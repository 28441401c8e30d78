#pragma once
// The report's figures, computed from the run totals once the directory
// loop is done. A figure whose divisor is 0, or that is not finite, is not
// available and prints "n/a".

#include <optional>
#include <string>
#include <string_view>

#include "compile/run_totals.h"

namespace closeout {

struct Figure {
  std::string_view label;  // as the report prints it (a text of the program's own)
  int decimals = 2;   // the pattern: 2 "0.00", 1 "0.0", 0 "0"
  double value = 0;
  bool available = false;
};

struct SummaryFigures {
  bool reportable = false;          // head in at least 1
  double roughage_fraction = 0.12;  // Text1(3) x 0.01, at least 0.1 else 0.12

  Figure purchase_per_head, purchase_per_cwt, death_percent, purchase_weight_per_head,
      realizer_percent, market_weight_per_head;
  std::optional<Figure> percent_choice, percent_yg45, percent_dress;  // only with graded head
  Figure adg, feed_per_cwt_gain, feed_to_gain, total_per_cwt_gain, days_fed, breakeven_per_cwt,
      dry_matter_intake, corn_equivalent;
  Figure vet_med_per_head, tons_used, total_cost_per_head, dollars_per_ton, income_per_head,
      pounds_per_pound_gain, return_per_head, return_on_investment;
};

// The figure as the report prints it: by its pattern, or "n/a".
std::string figure_text(const Figure& figure, char decimal_separator = '.');

// Raises the guarded divisors of *totals (reference feed pounds and market
// head from 0 to 1), then computes every figure. roughage_entry is Text1(3).
SummaryFigures prepare_figures(RunTotals* totals, const std::string& roughage_entry);

// The fraction of roughage that entry gives: entry x 0.01, 0.12 below 0.1.
double roughage_fraction(const std::string& roughage_entry);
// The same figures with the fraction read already, for many sets of totals.
SummaryFigures prepare_figures_with_fraction(RunTotals* totals, double roughage_fraction);

}  // namespace closeout
