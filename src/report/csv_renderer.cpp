/*
 * Writes a compile result as two-column CSV rows that a spreadsheet opens without splitting or
 * trimming a field. Every row goes through csv_field, which quotes where needed, and ends in CR
 * LF. render_csv writes the heading rows, then the body, then the closing rows. For the report
 * outcome the body is the lots, head counts and every figure in report order; for any other
 * outcome it is the message alone. csv_row writes a row of any width, and other CSVs of a run use
 * it.
 */
#include "report/csv_renderer.h"

#include "records/number_text.h"
#include "report/checks_table.h"
#include "report/report_layout.h"

namespace closeout {
namespace {

// A field quoted when a spreadsheet would otherwise split or trim it.
std::string csv_field(const std::string& text) {
  // A field is quoted if it holds a comma, quote, CR or LF, or if it starts or ends with a space.
  // For example, "Smith, J" becomes "\"Smith, J\"". An empty field is never quoted.
  bool quote = text.find_first_of(",\"\r\n") != std::string::npos ||
               (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return text;
  std::string out = "\"";
  for (char c : text) {
    // Inside quotes a quote is doubled, so ab"c is written as "ab""c".
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

void add_row(std::string* out, const std::string& label, const std::string& value) {
  *out += csv_field(label) + "," + csv_field(value) + "\r\n";
}

}  // namespace

std::string csv_row(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    out += csv_field(fields[i]);
  }
  return out + "\r\n";
}

std::string csv_heading_rows(const CompileResult& result) {
  std::string out;
  add_row(&out, "label", "value");
  const OperatorHeading heading = operator_heading(result.operator_record);
  add_row(&out, "Report:", "Lot History Summary Report");
  add_row(&out, "Operator:", heading.name);
  for (const std::string& line : heading.address) add_row(&out, "Address:", line);
  add_row(&out, "Phone:", heading.phone);
  for (const auto& [label, text] : criteria_shown(result.criteria)) add_row(&out, label, text);
  return out;
}

std::string csv_closing_rows(const CompileResult& result) {
  std::string out;
  // This row appears only when the flagged lots were taken out of the totals, not when they were
  // only listed.
  if (result.analysis.flagged_left_out) add_row(&out, "Left out:", left_out_words(result.analysis.lots_left_out));
  if (!result.reference_feed_notice.empty()) add_row(&out, "Note:", result.reference_feed_notice);
  for (const std::string& note : result.partial_records) add_row(&out, "Note:", note);
  for (const DirectoryVisit& visit : result.directories) {
    if (!visit.read) add_row(&out, kNotReadLabel, not_read_detail(visit));
  }
  return out;
}

std::string render_csv(const CompileResult& result) {
  std::string out = csv_heading_rows(result);
  // The totals and figures are written only for the report outcome. Every other outcome writes its
  // message in their place, so the heading and closing rows frame both cases alike.
  if (result.outcome == RunOutcome::report) {
    add_row(&out, "Lots Included:", std::to_string(result.totals.lots_included));
    add_row(&out, "Head In:", std::to_string(result.totals.head_in));
    add_row(&out, "Head Sold:", single_text(result.totals.head_sold));
    for (const Figure& figure : figures_in_report_order(result.figures)) {
      add_row(&out, std::string(figure.label()), figure_text(figure));
    }
  } else {
    add_row(&out, "Message:", result.message);
  }
  return out + csv_closing_rows(result);
}

}  // namespace closeout
