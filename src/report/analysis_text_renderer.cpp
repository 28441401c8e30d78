/*
 * Writes a run's text report with its breakdown, spread tables and lot list, one line at a time,
 * to a line callback. Tables go to a second callback, which by default hands their lines to the
 * same one. The order is the heading lines, the breakdown and its notes, the spread tables, the
 * lot list, the closing lines, the checks and the projection. The lines can be gathered into a
 * vector, written as text pieces with a newline each, or joined into one string.
 */
#include "report/analysis_text_renderer.h"

#include <functional>

#include "report/breakdown_table.h"
#include "report/checks_table.h"
#include "report/projection_table.h"
#include "report/lot_table.h"
#include "report/report_layout.h"
#include "report/spread_table.h"
#include "report/table_text.h"
#include "report/text_renderer.h"

namespace closeout {

std::string breakdown_title(GroupKey by) { return "Breakdown: " + std::string(group_key_caption(by)); }

std::string breakdown_note(GroupKey by) { return "Note: " + std::string(group_key_note(by)); }

// "1 lot", otherwise "lots", zero included: 0 gives "Lot list: 0 lots".
std::string lot_list_title(std::size_t lots) {
  return "Lot list: " + std::to_string(lots) + (lots == 1 ? " lot" : " lots");
}

std::string lot_list_title(std::size_t shown, std::size_t lots) {
  // Every lot shown gives the plain title, so 60 of 60 reads "Lot list: 60 lots".
  if (shown == lots) return lot_list_title(lots);
  return "Lot list: " + std::to_string(shown) + " of " + std::to_string(lots) + " lots";
}

void write_checks_text(const CompileResult& result, char decimal_separator,
                       const std::function<void(std::string_view)>& line) {
  // Nothing at all unless the run was checked. When checked, the title appears even with none
  // flagged, and the table only when some are.
  if (!result.analysis.checked) return;
  line("");
  line(checks_title(result.analysis));
  if (result.analysis.flagged.empty()) return;
  line("");
  write_table_text(checks_table(result.analysis.flagged, decimal_separator), line);
}

void write_projection_text(const CompileResult& result, char decimal_separator,
                           const std::function<void(std::string_view)>& line) {
  const std::optional<PenProjection>& projection = result.analysis.projection;
  // Written only when there is a projection and the run's outcome is a report.
  if (!projection || result.outcome != RunOutcome::report) return;
  line("");
  for (const std::string& text : projection_lines(*projection, decimal_separator)) line(text);
  line("");
  write_table_text(projection_table(*projection, decimal_separator), line);
  line("");
  line(projection_grid_title());
  line("");
  write_table_text(projection_grid_table(*projection, decimal_separator), line);
}

namespace {

// Hands every line to `line`, in order, and each table to `table_text`,
// whose default hands its lines to `line`.
void write_analysis_text(const CompileResult& result, std::optional<GroupKey> by, bool lots, char decimal_separator,
                         const LotListChoice& choice, const std::function<void(std::string_view)>& line,
                         std::function<void(const AnalysisTable&)> table_text = nullptr) {
  // With no table writer given, a table's lines go through `line` like any other line.
  if (!table_text) table_text = [&](const AnalysisTable& table) { write_table_text(table, line); };
  for (const std::string& text : render_text_lines(Report{heading_lines(result)}, decimal_separator)) line(text);
  // Each table is preceded by a blank line, its title and another blank line.
  auto write_table = [&](const std::string& title, const AnalysisTable& table) {
    for (std::string_view text : {std::string_view(), std::string_view(title), std::string_view()}) line(text);
    table_text(table);
  };
  if (by) {
    // A key with no breakdown in the analysis writes neither table nor notes.
    if (const Breakdown* breakdown = result.analysis.breakdown(*by)) {
      write_table(breakdown_title(*by), breakdown_table(*breakdown, decimal_separator));
      if (const std::string_view note = group_key_note(*by); !note.empty()) {
        line("");
        line(breakdown_note(*by));
      }
      // The rolling note is written only when the breakdown's rolling_listed is set.
      if (breakdown->rolling_listed) {
        line("");
        line("Note: " + rolling_note(*breakdown));
      }
    }
  }
  if (result.analysis.spread) {
    const std::vector<SpreadGroup> groups = spread_groups(result.analysis, by);
    for (std::size_t f = 0; f < kSpreadFigures.size(); ++f) {
      // One table per spread figure, each covering every group.
      write_table(spread_title(f), spread_table(groups, by, f, decimal_separator));
    }
  }
  if (lots) {
    const AnalysisTable table = lot_table(result.analysis.lots, decimal_separator, choice);
    // The title counts the rows shown against all the run's lots, so a list the choice narrows
    // reads "10 of 60".
    write_table(lot_list_title(table.rows(), result.analysis.lots.size()), table);
  }
  for (const std::string& text : render_text_lines(Report{closing_lines(result)}, decimal_separator)) line(text);
  write_checks_text(result, decimal_separator, line);
  write_projection_text(result, decimal_separator, line);
}

}  // namespace

std::vector<std::string> render_analysis_text_lines(const CompileResult& result, std::optional<GroupKey> by,
                                                    bool lots, char decimal_separator, const LotListChoice& choice) {
  std::vector<std::string> lines;
  write_analysis_text(result, by, lots, decimal_separator, choice,
                      [&](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

void write_analysis_text_pieces(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                                char decimal_separator, const std::function<void(std::string_view)>& write,
                                const LotListChoice& choice) {
  // Reused for each line, so a line and its break go out as a single call to `write`.
  std::string line_and_break;
  write_analysis_text(
      result, by, lots, decimal_separator, choice,
      [&](std::string_view line) {
        line_and_break.assign(line);
        line_and_break += '\n';
        write(line_and_break);
      },
      [&](const AnalysisTable& table) { write_table_text_pieces(table, write); });
}

std::string render_analysis_text(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                                 char decimal_separator, const LotListChoice& choice) {
  std::string out;
  write_analysis_text_pieces(
      result, by, lots, decimal_separator, [&](std::string_view piece) { out += piece; }, choice);
  return out;
}

}  // namespace closeout
