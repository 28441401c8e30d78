/*
 * Builds the summary report as lines of items placed at columns. heading_lines gives the operator
 * heading and the criteria block; lay_out_report adds an empty line, one line per figure row, then
 * closing_lines. kFigureRows describes the figure block once: the printed rows,
 * figures_in_report_order and report_figure_places all walk it, so reordering it moves all three
 * together. Record text is converted from cp1252 for display, and entered criteria go through
 * utf8_for_display.
 */
#include "report/report_layout.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "records/text.h"
#include "report/checks_table.h"

namespace closeout {
namespace {

constexpr const char* kRule = "____________________________________________________________________________";

ReportItem text_at(int column, std::string text) {
  ReportItem item;
  item.column = column;
  item.text = std::move(text);
  return item;
}

ReportItem figure_at(int column, const Figure& figure) {
  ReportItem item;
  item.kind = ReportItem::Kind::figure;
  item.column = column;
  item.figure = figure;
  return item;
}

// Both value helpers store the number as a double. whole_number marks an integer count such as
// head in, while single_value_at sets single_precision instead for a float such as head sold.
ReportItem whole_value_at(int column, std::int64_t value) {
  ReportItem item;
  item.kind = ReportItem::Kind::value;
  item.column = column;
  item.number = static_cast<double>(value);
  item.whole_number = true;
  return item;
}

ReportItem single_value_at(int column, float value) {
  ReportItem item;
  item.kind = ReportItem::Kind::value;
  item.column = column;
  item.number = static_cast<double>(value);
  item.single_precision = true;
  return item;
}

ReportLine line(std::initializer_list<ReportItem> items) { return ReportLine{std::vector<ReportItem>(items)}; }

// The rows of the figure block, in report order. A row begins with a
// figure, a total or a text at column 15, or is empty; a figure is printed
// with its label, on the left at columns 15 and 30, on the right at 45 and
// 70. Every figure of the table that the report shows has its place here.
struct FigureRow {
  // start chooses the text, if any, that opens the row at column 15 before its figures.
  enum class Start { figure, head_in, head_sold, reference_feed, note, empty };
  Start start = Start::figure;
  std::optional<FigureId> left;
  std::optional<FigureId> right;
};

using F = FigureId;
using S = FigureRow::Start;
// percent_choice, percent_yg45 and percent_dress are the carcass rows that figure_rows treats
// apart. Every other row prints even when its figures are absent, leaving those places blank.
const FigureRow kFigureRows[] = {
    {S::head_in, {}, F::purchase_per_head},
    {S::head_sold, {}, F::purchase_per_cwt},
    {S::figure, F::death_percent, F::purchase_weight_per_head},
    {S::figure, F::realizer_percent, F::market_weight_per_head},
    {S::figure, {}, F::percent_choice},
    {S::figure, {}, F::percent_yg45},
    {S::figure, {}, F::percent_dress},
    {S::note, {}, {}},
    {S::figure, F::adg, F::feed_per_cwt_gain},
    {S::figure, F::feed_to_gain, F::total_per_cwt_gain},
    {S::figure, F::days_fed, F::breakeven_per_cwt},
    {S::figure, F::dry_matter_intake, F::corn_equivalent},
    {S::empty, {}, {}},
    {S::reference_feed, {}, F::vet_med_per_head},
    {S::figure, F::tons_used, F::total_cost_per_head},
    {S::figure, F::dollars_per_ton, F::income_per_head},
    {S::figure, F::pounds_per_pound_gain, F::return_per_head},
    {S::figure, {}, F::return_on_investment},
};

// The figure of a place; none where it is absent.
std::optional<Figure> placed(const SummaryFigures& f, std::optional<FigureId> id) {
  // A figure that is not present is treated like an empty place: no label or value is printed for
  // it, and figures_in_report_order skips it.
  if (!id || !f[*id].present) return std::nullopt;
  return f[*id];
}

// The rows as printed: without graded head the Choice line stays, empty;
// the other carcass lines go.
std::vector<FigureRow> figure_rows(const SummaryFigures& f) {
  std::vector<FigureRow> rows;
  for (const FigureRow& row : kFigureRows) {
    // An empty optional compared with an id is false, so a row without a right figure is never a
    // carcass row. Only the percent_yg45 and percent_dress rows are dropped when absent; the
    // percent_choice row stays and prints blank.
    const bool carcass = row.right == F::percent_yg45 || row.right == F::percent_dress;
    if (!carcass || placed(f, row.right)) rows.push_back(row);
  }
  return rows;
}

std::string shown(const std::string& cp1252) { return cp1252_for_display(cp1252); }

// A criterion as entered, whatever bytes it holds: valid UTF-8 on one line.
std::string entered(const std::string& utf8) { return utf8_for_display(utf8); }

// "(123) 456 - 7890"; blank digits keep the punctuation.
std::string phone_text(const std::string& digits) {
  // Padding to ten with spaces keeps every substr in range. An empty record gives spaces between
  // the punctuation, and digits past the tenth are not shown; "1234567890" gives "(123) 456 -
  // 7890".
  std::string padded = digits;
  padded.resize(10, ' ');
  return "(" + shown(padded.substr(0, 3)) + ") " + shown(padded.substr(3, 3)) + " - " +
         shown(padded.substr(6, 4));
}

}  // namespace

OperatorHeading operator_heading(const OperatorRecord& record) {
  // Here spaces are trimmed before converting. heading_lines prints the same fields through
  // shown() untrimmed.
  auto trimmed = [](const std::string& cp1252) { return shown(std::string(trim_spaces(cp1252))); };
  return OperatorHeading{trimmed(record.operator_name),
                         {trimmed(record.address_line_1), trimmed(record.address_line_2),
                          trimmed(record.address_line_3)},
                         phone_text(record.phone_digits)};
}

std::vector<std::pair<std::string, std::string>> criteria_shown(const Criteria& c) {
  // The pairs follow the criteria block's order in heading_lines, except that Lots Included, a
  // count rather than a criterion, is not among them.
  return {{"For Years:", entered(c.start_year) + " - " + entered(c.end_year)},
          {"Origin:", entered(c.origin)},
          {"Facility:", entered(c.facility)},
          {"Age Started:", entered(c.age_started)},
          {"Breed Type:", entered(c.breed_type)},
          {"Gender:", entered(c.gender)},
          {"In Weight:", entered(c.in_weight)},
          {"Month Started:", entered(c.month_started)},
          {"Diet Roughage %:", entered(c.diet_roughage)},
          {"Ref. Feed:", entered(c.reference_feed)}};
}

std::vector<Figure> figures_in_report_order(const SummaryFigures& figures) {
  std::vector<Figure> order;
  for (const FigureRow& row : figure_rows(figures)) {
    // Within a row, the left figure comes before the right. Absent places, the kept empty
    // percent_choice row among them, add nothing.
    if (const std::optional<Figure> left = placed(figures, row.left)) order.push_back(*left);
    if (const std::optional<Figure> right = placed(figures, row.right)) order.push_back(*right);
  }
  return order;
}

std::vector<FigureId> report_figure_places() {
  std::vector<FigureId> places;
  // This walks kFigureRows rather than figure_rows, so the carcass places stay listed even when
  // their figures are absent.
  for (const FigureRow& row : kFigureRows) {
    if (row.left) places.push_back(*row.left);
    if (row.right) places.push_back(*row.right);
  }
  return places;
}

std::vector<ReportLine> closing_lines(const CompileResult& result) {
  std::vector<ReportLine> lines;
  auto add = [&](std::string text) {
    // An empty line goes in before the first added line only; when there is nothing to tell, the
    // result stays empty.
    if (lines.empty()) lines.push_back(ReportLine{});
    lines.push_back(line({text_at(15, std::move(text))}));
  };
  // The lines come in a fixed order: lots left out, the reference feed notice, notes on partial
  // records, then one line for each directory not read.
  if (result.analysis.flagged_left_out) add("Left out: " + left_out_words(result.analysis.lots_left_out));
  if (!result.reference_feed_notice.empty()) add(result.reference_feed_notice);
  for (const std::string& note : result.partial_records) add("Note: " + utf8_for_display(note));
  for (const DirectoryVisit& visit : result.directories) {
    if (!visit.read) add(not_read_text(visit));
  }
  return lines;
}

std::vector<ReportLine> heading_lines(const CompileResult& result) {
  const Criteria& c = result.criteria;
  const OperatorRecord& op = result.operator_record;
  const RunTotals& t = result.totals;
  std::vector<ReportLine> lines;
  auto add = [&](ReportLine l) { lines.push_back(std::move(l)); };

  for (int i = 0; i < 4; ++i) add({});
  // Column 15 holds the report's title lines; column 65 holds the operator's name, the three
  // address lines and the phone, one per line.
  add(line({text_at(15, "ZEB Yardkeep"), text_at(65, shown(op.operator_name))}));
  add(line({text_at(15, "  Lot History Summary Report"), text_at(65, shown(op.address_line_1))}));
  add(line({text_at(65, shown(op.address_line_2))}));
  add(line({text_at(15, "For Years:  "), text_at(0, entered(c.start_year)), text_at(0, " - "), text_at(0, entered(c.end_year)),
            text_at(65, shown(op.address_line_3))}));
  add(line({text_at(65, phone_text(op.phone_digits))}));
  add(line({text_at(15, kRule)}));
  add(line({text_at(15, "Sort Criterea")}));
  // The criteria block alternates a label line at columns 15, 45 and 75 with a value line five
  // columns further in, at 20, 50 and 80.
  add(line({text_at(15, "Lots Included:"), text_at(45, "Origin:"), text_at(75, "Facility:")}));
  add(line({whole_value_at(20, t.lots_included), text_at(50, entered(c.origin)), text_at(80, entered(c.facility))}));
  add(line({text_at(15, "Age Started:"), text_at(45, "Breed Type:"), text_at(75, "Gender:")}));
  add(line({text_at(20, entered(c.age_started)), text_at(50, entered(c.breed_type)), text_at(80, entered(c.gender))}));
  add(line({text_at(15, "In Weight:"), text_at(45, "Month Started:"), text_at(75, "Ref. Feed:")}));
  add(line({text_at(20, entered(c.in_weight)), text_at(50, entered(c.month_started)), text_at(80, entered(c.reference_feed))}));
  add(line({text_at(15, kRule)}));
  return lines;
}

Report lay_out_report(const CompileResult& result) {
  const Criteria& c = result.criteria;
  const RunTotals& t = result.totals;
  Report report{heading_lines(result)};
  auto add = [&](ReportLine l) { report.lines.push_back(std::move(l)); };
  add({});
  for (const FigureRow& row : figure_rows(result.figures)) {
    ReportLine l;
    // Only head_in, head_sold, reference_feed and note rows open with their own text. Figure and
    // empty rows start with nothing, so an empty row without figures becomes a blank line.
    switch (row.start) {
      case S::head_in: l = line({text_at(15, "Head In:"), whole_value_at(30, t.head_in)}); break;
      case S::head_sold: l = line({text_at(15, "Head Sold:"), single_value_at(30, t.head_sold)}); break;
      case S::reference_feed: l = line({text_at(15, "Ref. Feed:"), text_at(30, entered(c.reference_feed))}); break;
      case S::note: l = line({text_at(15, "(Deads/Realizers In)")}); break;
      case S::figure:
      case S::empty: break;
    }
    // A left figure puts its label at 15 and its value at 30. A row that opens with its own text
    // at 15 therefore has no left figure in kFigureRows. Right figures go at 45 and 70.
    if (const std::optional<Figure> left = placed(result.figures, row.left)) {
      l.items.insert(l.items.end(), {text_at(15, std::string(left->label())), figure_at(30, *left)});
    }
    if (const std::optional<Figure> right = placed(result.figures, row.right)) {
      l.items.insert(l.items.end(), {text_at(45, std::string(right->label())), figure_at(70, *right)});
    }
    add(std::move(l));
  }
  for (ReportLine& l : closing_lines(result)) add(std::move(l));
  return report;
}

}  // namespace closeout
