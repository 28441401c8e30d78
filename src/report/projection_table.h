#pragma once
// A planned pen's projection as the report prints it: a few lines on the
// pen and its look-alike lots, the table of projected figures, and the grid
// of All's profit a head by sale price and cost of gain.

#include <string>
#include <string_view>
#include <vector>

#include "compile/pen_projection.h"
#include "report/analysis_table.h"

namespace closeout {

std::string_view projected_label(ProjectedId id);  // "Breakeven $/CWT"...
int projected_decimals(ProjectedId id);

// The pen, the look-alikes used and left out, the share profitable, and
// the warning when they are too few.
std::vector<std::string> projection_lines(const PenProjection& projection, char decimal_separator = '.');

// A row per projected figure: All, the percentiles across the look-alikes, and how many had it.
AnalysisTable projection_table(const PenProjection& projection, char decimal_separator = '.');

// All's profit a head: a row per sale price, a column per cost-of-gain change.
AnalysisTable projection_grid_table(const PenProjection& projection, char decimal_separator = '.');
std::string projection_grid_title();

// "+10%", "-2.5%".
std::string signed_percent_text(double value, char decimal_separator = '.');

}  // namespace closeout
