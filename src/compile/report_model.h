#pragma once
// The report as lines of placed items. Renderers (text, CSV, JSON, the
// summary window, PDF) only lay it out; nothing here knows about a screen.

#include <string>
#include <vector>

namespace closeout {

struct ReportItem {
  enum class Kind {
    text,    // printed exactly as it stands (UTF-8)
    figure,  // a number with a format pattern ("0.00", "0.0", "0"), or "n/a"
    value,   // an unformatted number: " 250 ", " 247.5 "
  };
  Kind kind = Kind::text;
  int column = 0;  // 1-based column to move to before the item; 0 = right after the previous item
  std::string text;             // Kind::text
  double number = 0;            // Kind::figure and Kind::value
  int decimals = 0;             // Kind::figure: 0, 1 or 2 ("0", "0.0", "0.00")
  bool available = true;        // Kind::figure: false prints "n/a"
  bool single_precision = false;// Kind::value: a 32-bit float (7 significant digits)
  bool whole_number = false;    // Kind::value: a whole-number total, printed as its digits
  std::string label;            // Kind::figure: the report label it belongs to (for CSV/JSON)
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
