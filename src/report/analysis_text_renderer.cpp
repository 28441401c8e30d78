#include "report/analysis_text_renderer.h"

#include "report/analysis_table.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"

namespace closeout {

std::string breakdown_title(GroupKey by) { return "Breakdown: " + std::string(group_key_caption(by)); }

std::string lot_list_title(std::size_t lots) {
  return "Lot list: " + std::to_string(lots) + (lots == 1 ? " lot" : " lots");
}

std::vector<std::string> render_analysis_text_lines(const CompileResult& result, std::optional<GroupKey> by,
                                                    bool lots, char decimal_separator) {
  std::vector<std::string> lines = render_text_lines(Report{heading_lines(result)}, decimal_separator);
  auto add_table = [&](const std::string& title, const AnalysisTable& table) {
    lines.insert(lines.end(), {"", title, ""});
    std::vector<std::string> table_lines = table_text_lines(table);
    lines.insert(lines.end(), std::make_move_iterator(table_lines.begin()), std::make_move_iterator(table_lines.end()));
  };
  const std::string& roughage = result.criteria.diet_roughage;
  if (by) {
    if (const Breakdown* breakdown = result.analysis.breakdown(*by)) {
      add_table(breakdown_title(*by), breakdown_table(*breakdown, roughage, decimal_separator));
    }
  }
  if (lots) add_table(lot_list_title(result.analysis.lots.size()), lot_table(result.analysis.lots, roughage, decimal_separator));
  for (std::string& line : render_text_lines(Report{closing_lines(result)}, decimal_separator)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string render_analysis_text(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                                 char decimal_separator) {
  std::string out;
  for (const std::string& line : render_analysis_text_lines(result, by, lots, decimal_separator)) {
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace closeout
