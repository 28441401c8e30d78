/*
 * Builds the spread tables of the lots' figures. spread_groups picks the rows: one per breakdown
 * group, or the all-lots spread alone. spread_table lays out one figure, and spread_long_table
 * lays out every figure, as AnalysisTable rows. In each row the label cells come first, then the
 * lot count and six value cells from add_spread_cells. The groups hold pointers into the
 * RunAnalysis, so the analysis must outlive them.
 */
#include "report/spread_table.h"

#include "records/number_text.h"

namespace closeout {

std::vector<SpreadGroup> spread_groups(const RunAnalysis& analysis, std::optional<GroupKey> by) {
  std::vector<SpreadGroup> groups;
  const Breakdown* breakdown = by ? analysis.breakdown(*by) : nullptr;
  // With no key, or a key the analysis has no breakdown for, the one row is All with the overall
  // spread.
  if (!breakdown) return {SpreadGroup{std::string(kAllGroup), &analysis.all_spread}};
  for (const BreakdownGroup& group : breakdown->groups) {
    groups.push_back(SpreadGroup{group.key, &group.spread});
  }
  return groups;
}

namespace {

std::string_view figure_label(std::size_t figure) {
  std::string_view label = figure_entry(kSpreadFigures[figure]).label;
  // A label such as "ADG (lbs/day):" loses its trailing colon before it goes in a title or the
  // Figure column.
  if (!label.empty() && label.back() == ':') label.remove_suffix(1);
  return label;
}

// The cells of a group's row for one figure, after its first columns.
void add_spread_cells(AnalysisTable* table, const Spread& s, std::size_t figure, char decimal_separator) {
  const int decimals = figure_entry(kSpreadFigures[figure]).decimals;
  // ascii is true only when the separator is a single byte below 0x80, so each value cell's bytes
  // are then its characters.
  const bool ascii = static_cast<unsigned char>(decimal_separator) < 0x80;
  auto value_cell = [&](bool available, double value) {
    table->add_cell(available ? fixed_text(value, decimals, decimal_separator) : "n/a", ascii);
  };
  table->add_cell(std::to_string(s.n), true);
  // Low through high need at least one lot; the SD has its own test, has_sd.
  for (double value : {s.min, s.p25, s.median, s.p75, s.max}) value_cell(s.n > 0, value);
  value_cell(s.has_sd(), s.sd);
}

std::string caption(std::optional<GroupKey> by) { return by ? std::string(group_key_caption(*by)) : "Group"; }
std::string heading(std::optional<GroupKey> by, const std::string& key) { return by ? group_heading(*by, key) : key; }

const std::vector<std::string> kSpreadColumns{"Lots", "Low", "P25", "Median", "P75", "High", "SD"};

}  // namespace

std::string spread_title(std::size_t figure) { return "Spread of the lots: " + std::string(figure_label(figure)); }


AnalysisTable spread_table(const std::vector<SpreadGroup>& groups, std::optional<GroupKey> by, std::size_t figure,
                           char decimal_separator) {
  std::vector<std::string> header{caption(by)};
  header.insert(header.end(), kSpreadColumns.begin(), kSpreadColumns.end());
  // The second argument, 1 here and 2 in the long table, matches the count of leading label
  // columns.
  AnalysisTable table(std::move(header), 1);
  for (const SpreadGroup& group : groups) {
    table.add_cell(heading(by, group.key));
    // spreads is indexed by figure, so figure must be an index into kSpreadFigures.
    add_spread_cells(&table, (*group.spreads)[figure], figure, decimal_separator);
  }
  return table;
}

AnalysisTable spread_long_table(const std::vector<SpreadGroup>& groups, std::optional<GroupKey> by,
                                char decimal_separator) {
  std::vector<std::string> header{"Figure", caption(by)};
  header.insert(header.end(), kSpreadColumns.begin(), kSpreadColumns.end());
  AnalysisTable table(std::move(header), 2);
  // Rows run figure by figure, each with every group, so 3 groups and 4 figures give 12 rows.
  for (std::size_t f = 0; f < kSpreadFigures.size(); ++f) {
    for (const SpreadGroup& group : groups) {
      table.add_cell(figure_label(f));
      table.add_cell(heading(by, group.key));
      add_spread_cells(&table, (*group.spreads)[f], f, decimal_separator);
    }
  }
  return table;
}

}  // namespace closeout
