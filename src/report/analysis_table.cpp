#include "report/analysis_table.h"

#include <algorithm>

#include "records/number_text.h"
#include "records/text.h"
#include "report/report_layout.h"

namespace closeout {
namespace {

constexpr std::size_t kLotTextColumns = 9;  // directory ... in-weight

std::string cell(const Figure* figure, char decimal_separator) {
  return figure ? figure_text(*figure, decimal_separator) : std::string();
}

}  // namespace

std::vector<const Figure*> figures_in_table_order(const GroupFigures& figures) {
  std::vector<const Figure*> order = figure_places(figures.report);
  order.push_back(&figures.cost_of_gain);
  order.push_back(&figures.breakeven_with_purchase);
  return order;
}

const std::vector<std::string>& figure_labels_in_table_order() {
  static const std::vector<std::string> labels = [] {
    Tally graded;  // graded and dressed head put every carcass percentage in place
    graded.totals.quality_graded_head = graded.totals.yield_graded_head = 1;
    graded.totals.dress_head = 1;
    const GroupFigures figures = group_figures(graded, "");
    std::vector<std::string> out;
    for (const Figure* figure : figures_in_table_order(figures)) out.push_back(figure->label);
    return out;
  }();
  return labels;
}

AnalysisTable breakdown_table(const Breakdown& breakdown, const std::string& roughage_entry,
                              char decimal_separator) {
  AnalysisTable table;
  table.header.emplace_back(group_key_caption(breakdown.by));
  std::vector<std::vector<const Figure*>> columns;
  std::vector<GroupFigures> figures;
  figures.reserve(breakdown.groups.size());
  for (const BreakdownGroup& group : breakdown.groups) {
    table.header.push_back(group.key);
    figures.push_back(group_figures(group.tally, roughage_entry));
    columns.push_back(figures_in_table_order(figures.back()));
  }
  auto add_row = [&](const std::string& label, auto text_of) {
    std::vector<std::string> row{label};
    for (std::size_t g = 0; g < breakdown.groups.size(); ++g) row.push_back(text_of(g));
    table.rows.push_back(std::move(row));
  };
  add_row("Lots Included:", [&](std::size_t g) { return std::to_string(breakdown.groups[g].tally.totals.lots_included); });
  add_row("Head In:", [&](std::size_t g) { return std::to_string(breakdown.groups[g].tally.totals.head_in); });
  add_row("Head Sold:", [&](std::size_t g) { return single_text(breakdown.groups[g].tally.totals.head_sold, decimal_separator); });
  const std::vector<std::string>& labels = figure_labels_in_table_order();
  for (std::size_t place = 0; place < labels.size(); ++place) {
    const bool anywhere =
        std::any_of(columns.begin(), columns.end(), [&](const auto& column) { return column[place] != nullptr; });
    if (!anywhere) continue;
    add_row(labels[place], [&](std::size_t g) { return cell(columns[g][place], decimal_separator); });
  }
  return table;
}

std::vector<std::string> lot_row(const IncludedLot& lot, const std::string& roughage_entry, char decimal_separator) {
  const RunTotals& t = lot.tally.totals;
  std::vector<std::string> row{lot.directory,
                               std::to_string(lot.record),
                               lot.name,
                               lot.start_date,
                               lot.origin,
                               lot.facility,
                               std::string(choice_shown(lot.facility_type)),
                               std::string(choice_shown(lot.gender)),
                               std::string(choice_shown(lot.in_weight)),
                               std::to_string(t.head_in),
                               single_text(t.head_sold, decimal_separator),
                               single_text(t.deads, decimal_separator)};
  const GroupFigures figures = group_figures(lot.tally, roughage_entry);
  for (const Figure* figure : figures_in_table_order(figures)) row.push_back(cell(figure, decimal_separator));
  return row;
}

AnalysisTable lot_table(const std::vector<IncludedLot>& lots, const std::string& roughage_entry,
                        char decimal_separator) {
  AnalysisTable table;
  table.header = {"Directory", "Record", "Lot", "Start Date", "Origin", "Facility", "Facility Type", "Gender",
                  "In Weight", "Head In", "Head Sold", "Deads"};
  const std::vector<std::string>& labels = figure_labels_in_table_order();
  table.header.insert(table.header.end(), labels.begin(), labels.end());
  table.text_columns = kLotTextColumns;
  table.rows.reserve(lots.size());
  for (const IncludedLot& lot : lots) table.rows.push_back(lot_row(lot, roughage_entry, decimal_separator));
  return table;
}

std::vector<std::string> table_text_lines(const AnalysisTable& table) {
  std::vector<std::size_t> widths(table.header.size(), 0);
  auto measure = [&](const std::vector<std::string>& row) {
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) widths[c] = std::max(widths[c], utf8_length(row[c]));
  };
  measure(table.header);
  for (const auto& row : table.rows) measure(row);

  auto line_of = [&](const std::vector<std::string>& row) {
    std::string line;
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
      if (c > 0) line += "  ";
      const std::size_t pad = widths[c] - utf8_length(row[c]);
      if (c >= table.text_columns) line.append(pad, ' ');
      line += row[c];
      if (c < table.text_columns) line.append(pad, ' ');
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
  };
  std::vector<std::string> lines;
  lines.reserve(table.rows.size() + 1);
  lines.push_back(line_of(table.header));
  for (const auto& row : table.rows) lines.push_back(line_of(row));
  return lines;
}

}  // namespace closeout
