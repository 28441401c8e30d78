/*
 * Computes every figure of the table from one set of run totals and keeps them packed: values in
 * an array, and two bit masks saying which figures are present and which are available.
 * prepare_figures guards two divisors, builds the inputs once and walks the table, storing each
 * figure through set. operator[] and all read the figures back.
 */
#include "compile/summary_figures.h"

#include <cmath>

#include "records/number_text.h"

namespace closeout {
namespace {

// A figure that needs nothing is always present; the others need their head count above zero. The
// final return is reached only for a value outside the listed cases.
bool has_needed_head(FigureNeeds needs, const RunTotals& t) {
  switch (needs) {
    case FigureNeeds::nothing: return true;
    case FigureNeeds::quality_graded_head: return t.quality_graded_head > 0;
    case FigureNeeds::yield_graded_head: return t.yield_graded_head > 0;
    case FigureNeeds::dress_head: return t.dress_head > 0;
  }
  return true;
}

}  // namespace

std::array<Figure, kFigureCount> SummaryFigures::all() const {
  std::array<Figure, kFigureCount> figures;
  for (const FigureDefinitionEntry& entry : figure_table()) figures[index_of(entry.id)] = (*this)[entry.id];
  return figures;
}

void SummaryFigures::set(const Figure& figure) {
  const std::size_t i = index_of(figure.id);
  // Bit i of both masks belongs to figure i; the static_assert on kFigureCount keeps the shift
  // inside 64 bits.
  const std::uint64_t bit = std::uint64_t{1} << i;
  values_[i] = figure.value;
  available_ = figure.available ? available_ | bit : available_ & ~bit;
  present_ = figure.present ? present_ | bit : present_ & ~bit;
}

std::string figure_text(const Figure& figure, char decimal_separator) {
  return figure.available ? fixed_text(figure.value, figure.decimals(), decimal_separator) : "n/a";
}

SummaryFigures prepare_figures(RunTotals* totals, double roughage_fraction) {
  RunTotals& t = *totals;
  // Writes through the pointer, so the caller's totals keep the 1 from here on.
  if (t.reference_feed_pounds == 0) t.reference_feed_pounds = 1;
  if (t.market_head == 0) t.market_head = 1;

  SummaryFigures f;
  f.roughage_fraction = roughage_fraction;
  f.reportable = t.head_in >= 1;
  const FigureInputs inputs = figure_inputs(t, roughage_fraction);
  for (const FigureDefinitionEntry& entry : figure_table()) {
    Figure figure;
    figure.id = entry.id;
    figure.present = has_needed_head(entry.needs, t);
    // A figure left out keeps value 0 and stays not available.
    if (figure.present) {
      figure.value = entry.value(inputs);
      figure.available = std::isfinite(figure.value);
    }
    f.set(figure);
  }
  return f;
}

}  // namespace closeout
