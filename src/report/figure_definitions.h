#pragma once
// The "Definitions" page: what every figure of the report, the breakdowns
// and the lot lists is, its formula in words, and how the breakdowns group
// the lots. The command line prints it (--definitions); the desktop program
// shows it as help.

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

// The whole page as text, lines at most 78 characters wide.
std::string definitions_text();

}  // namespace closeout
