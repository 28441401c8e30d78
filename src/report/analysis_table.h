#pragma once
// Breakdowns and lot lists as tables of texts, for the renderers and the
// desktop program's views alike: whole numbers as digits, 32-bit totals as
// the report prints them, each figure by the report's pattern ("n/a" where
// not available), an empty cell where a figure is absent.

#include <cstddef>
#include <string>
#include <vector>

#include "compile/breakdown.h"
#include "compile/group_figures.h"
#include "compile/included_lot.h"

namespace closeout {

struct AnalysisTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  std::size_t text_columns = 1;  // the first columns hold texts, the others numbers
};

// Every figure of a part in the order the tables show them: each place of
// the report's order (null where absent), then the two cost figures.
std::vector<const Figure*> figures_in_table_order(const GroupFigures& figures);
// Their labels, every place filled.
const std::vector<std::string>& figure_labels_in_table_order();

// A row per figure: "Lots Included:", "Head In:", "Head Sold:", then the
// figures in table order (a carcass percentage only when some group has
// it); a column per group, "All" last. The header is the key's caption and
// the groups. roughage_entry is the Diet Roughage % box, as for the report.
AnalysisTable breakdown_table(const Breakdown& breakdown, const std::string& roughage_entry,
                              char decimal_separator = '.');

// A row per lot: where it comes from and what it is (directory, record, lot,
// start date, origin, facility, facility type, gender, in-weight), its head
// in, head sold and deads, then its figures in table order.
AnalysisTable lot_table(const std::vector<IncludedLot>& lots, const std::string& roughage_entry,
                        char decimal_separator = '.');
// The cells of one lot's row.
std::vector<std::string> lot_row(const IncludedLot& lot, const std::string& roughage_entry,
                                 char decimal_separator = '.');

// The table as text lines: each column as wide as its widest entry, two
// spaces apart, texts to the left and numbers to the right; lines
// right-trimmed.
std::vector<std::string> table_text_lines(const AnalysisTable& table);

}  // namespace closeout
