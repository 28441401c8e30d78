/*
 * Builds the Printouts of the summary window. Each one starts from headed, which gives the
 * report's heading lines with the trace under them and a running heading for the further pages. A
 * body of text blocks and tables, or a picture, is then added. report_printout reuses the report
 * lines already rendered, dropping as many leading lines as the heading renders to, so the heading
 * is not printed twice. analysis_printout adds either one breakdown table, with its note when the
 * key has one, or the lot list table, and ends with the report's closing lines.
 */
#include "summary_window/printouts.h"

#include "report/analysis_table.h"
#include "report/breakdown_table.h"
#include "report/lot_table.h"
#include "report/analysis_text_renderer.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"
#include "summary_window/printout_trace.h"

namespace {

// Renders the lines as a one-off Report with the given decimal separator, one QString per rendered
// line.
QStringList text_lines(const std::vector<closeout::ReportLine>& lines, char decimal_separator) {
  QStringList out;
  for (const std::string& line : closeout::render_text_lines(closeout::Report{lines}, decimal_separator)) {
    out << QString::fromStdString(line);
  }
  return out;
}

// The report's heading (down to the rule under the criteria), the trace
// under it, and the running heading of the further pages.
Printout headed(const closeout::CompileResult& run, const QString& name, char decimal_separator,
                const QDateTime& made) {
  Printout printout;
  printout.name = name;
  // The report's heading first, then the trace lines lined up under it.
  printout.heading = text_lines(closeout::heading_lines(run), decimal_separator) + trace_lines(run, made);
  QStringList running = {name, QString::fromStdString(closeout::operator_heading(run.operator_record).name),
                         QStringLiteral("For Years: %1 - %2")
                             .arg(QString::fromStdString(run.criteria.start_year),
                                  QString::fromStdString(run.criteria.end_year)),
                         QStringLiteral("made ") + made_text(made)};
  running.removeAll(QString());  // an operator record without a name
  // The parts are joined by " - ": the name, the operator's name, the years, and when the printout
  // was made.
  printout.running_heading = running.join(QStringLiteral(" - "));
  return printout;
}

}  // namespace

Printout report_printout(const closeout::CompileResult& run, const QStringList& report_lines, char decimal_separator,
                         const QDateTime& made) {
  Printout printout = headed(run, QStringLiteral("Lot History Summary Report"), decimal_separator, made);
  // report_lines must begin with exactly the lines the heading renders to; mid drops them, and
  // gives an empty list if there are fewer.
  const qsizetype heading = text_lines(closeout::heading_lines(run), decimal_separator).size();
  // A null table marks a block of text only.
  printout.body.push_back({report_lines.mid(heading), nullptr});
  return printout;
}

Printout analysis_printout(const closeout::CompileResult& run, std::optional<closeout::GroupKey> key,
                           const QString& name, char decimal_separator, const QDateTime& made) {
  Printout printout = headed(run, name, decimal_separator, made);
  // Each table goes in as a blank line, its title and another blank line, with the table held
  // through a shared pointer.
  const auto add_table = [&](const std::string& title, closeout::AnalysisTable table) {
    printout.body.push_back({{QString(), QString::fromStdString(title), QString()},
                             std::make_shared<const closeout::AnalysisTable>(std::move(table))});
  };
  if (key) {
    // When the run has no breakdown for the key, the body holds only the closing lines.
    if (const closeout::Breakdown* breakdown = run.analysis.breakdown(*key)) {
      add_table(closeout::breakdown_title(*key), closeout::breakdown_table(*breakdown, decimal_separator));
      if (!closeout::group_key_note(*key).empty()) {
        printout.body.push_back({{QString(), QString::fromStdString(closeout::breakdown_note(*key))}, nullptr});
      }
    }
  } else {
    // With no key, the lot list of every lot, titled by their count.
    add_table(closeout::lot_list_title(run.analysis.lots.size()),
              closeout::lot_table(run.analysis.lots, decimal_separator));
  }
  // The closing lines always end the body.
  printout.body.push_back({text_lines(closeout::closing_lines(run), decimal_separator), nullptr});
  return printout;
}

Printout picture_printout(const closeout::CompileResult& run, const QString& name, char decimal_separator,
                          const QDateTime& made, std::function<void(QPainter*, const QRectF&)> picture) {
  Printout printout = headed(run, name, decimal_separator, made);
  // The body stays empty, and the callback draws the page's picture.
  printout.picture = std::move(picture);
  return printout;
}
