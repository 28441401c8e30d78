#pragma once
// The "Definitions" page: what every figure of the report, the breakdowns
// and the lot lists means, in a feedlot manager's words and with its unit,
// and how the breakdowns group the lots. The command line prints it
// (--definitions); the desktop program shows it in its Definitions view and
// its user's guide.

#include <string>
#include <string_view>
#include <vector>

namespace closeout {

struct FigureDefinition {
  std::string_view label;  // as the tables show it
  std::string_view words;
};

// "Lots Included:", "Head In:", "Head Sold:", then every figure in table order.
const std::vector<FigureDefinition>& figure_definitions();

// The words before the figures and those after them, on how breakdowns
// and thirds group the lots.
std::string_view definitions_introduction();
std::string_view definitions_of_groups();

// What --project and "Project a Pen..." print: the words on the projection
// and its assumptions, then each projected figure, the share profitable and the grid.
std::string_view definitions_of_projection();
const std::vector<FigureDefinition>& projected_definitions();

// The whole page as text, lines at most 78 characters wide.
std::string definitions_text();

// The same for scripts: every figure with its stable id (the JSON figures'
// "id"), label, decimals, unit, whether the report page shows it, and its
// definition. JSON also has the words before and after the figures; CSV is
// the table alone, one header row.
std::string definitions_json();
std::string definitions_csv();

}  // namespace closeout
