#pragma once
// The report as lines of placed items, which the text renderer lays out at
// fixed columns (the summary window and its printouts show that text). The
// CSV and JSON renderers take the CompileResult itself. Nothing here knows
// about a screen.

#include <string>
#include <vector>

#include "compile/summary_figures.h"

namespace closeout {

struct ReportItem {
  enum class Kind {
    text,    // printed exactly as it stands (UTF-8)
    figure,  // a figure of the report, printed by its pattern or as "n/a"
    value,   // an unformatted number: " 250 ", " 247.5 "
  };
  Kind kind = Kind::text;
  int column = 0;  // 1-based column to move to before the item; 0 = right after the previous item
  std::string text;             // Kind::text
  Figure figure;                // Kind::figure
  double number = 0;            // Kind::value
  bool single_precision = false;// Kind::value: a 32-bit float (7 significant digits)
  bool whole_number = false;    // Kind::value: a whole-number total, printed as its digits
};

struct ReportLine {
  std::vector<ReportItem> items;  // empty: an empty line
};

struct Report {
  std::vector<ReportLine> lines;
};

// The text of one item; figures and values use decimal_separator ('.' for
// the CLI, the user's locale in the window).
std::string item_text(const ReportItem& item, char decimal_separator = '.');

}  // namespace closeout
