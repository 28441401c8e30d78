/*
 * Builds the Lot History Summary Report as lines of column-placed items from a ReportInput,
 * leaving formatting to the renderers. Small helpers make text, figure and value items at fixed
 * columns. lay_out_report adds lines top to bottom: a top margin, the title beside the operator's
 * address, the criteria block between two rules, two columns of figures, and finally any not-read
 * directories. It dereferences all five input pointers, so each must be set.
 */
#include "compile/report_layout.h"

#include <initializer_list>
#include <utility>

#include "records/text.h"

namespace closeout {
namespace {

constexpr const char* kRule = "____________________________________________________________________________";

// The kind stays the default text, so only column and text matter.
ReportItem text_at(int column, std::string text) {
  ReportItem item;
  item.column = column;
  item.text = std::move(text);
  return item;
}

// Copies the label along with value, decimals and availability, so CSV/JSON output can name the
// figure and an unavailable one prints "n/a".
ReportItem figure_at(int column, const Figure& figure) {
  ReportItem item;
  item.kind = ReportItem::Kind::figure;
  item.column = column;
  item.number = figure.value;
  item.decimals = figure.decimals;
  item.available = figure.available;
  item.label = figure.label;
  return item;
}

// The int64 total is widened to double, which holds it exactly up to 2^53; whole_number tells
// renderers to print only digits.
ReportItem whole_value_at(int column, std::int64_t value) {
  ReportItem item;
  item.kind = ReportItem::Kind::value;
  item.column = column;
  item.number = static_cast<double>(value);
  item.whole_number = true;
  return item;
}

// Flags single_precision so renderers print the float's own 7 significant digits rather than the
// widened double's.
ReportItem single_value_at(int column, float value) {
  ReportItem item;
  item.kind = ReportItem::Kind::value;
  item.column = column;
  item.number = static_cast<double>(value);
  item.single_precision = true;
  return item;
}

ReportLine line(std::initializer_list<ReportItem> items) { return ReportLine{std::vector<ReportItem>(items)}; }

// A label at column 15 with its figure at 30, a label at 45 with its figure at 70.
ReportLine figure_pair(const Figure& left, const Figure& right) {
  return line({text_at(15, left.label), figure_at(30, left), text_at(45, right.label), figure_at(70, right)});
}
ReportLine right_figure(const Figure& figure) {
  return line({text_at(45, figure.label), figure_at(70, figure)});
}

// Operator record fields are Windows-1252 and must be converted before going into a text item,
// which holds UTF-8.
std::string shown(const std::string& cp1252) { return cp1252_for_display(cp1252); }

// "(123) 456 - 7890"; blank digits keep the punctuation.
std::string phone_text(const std::string& digits) {
  std::string padded = digits;
  padded.resize(10, ' ');
  return "(" + shown(padded.substr(0, 3)) + ") " + shown(padded.substr(3, 3)) + " - " +
         shown(padded.substr(6, 4));
}

}  // namespace

std::string not_read_text(const DirectoryVisit& visit) {
  return "Not read: " + visit.text + " (" + reason_text(visit.reason) + ")";
}

// The blank separator line is pushed only before the first unread directory, so a run that read
// all of them adds nothing.
std::vector<ReportLine> not_read_lines(const std::vector<DirectoryVisit>& directories) {
  std::vector<ReportLine> lines;
  for (const DirectoryVisit& visit : directories) {
    if (visit.read) continue;
    if (lines.empty()) lines.push_back(ReportLine{});
    lines.push_back(line({text_at(15, not_read_text(visit))}));
  }
  return lines;
}

Report lay_out_report(const ReportInput& input) {
  const Criteria& c = *input.criteria;
  const OperatorRecord& op = *input.operator_record;
  const RunTotals& t = *input.totals;
  const SummaryFigures& f = *input.figures;
  Report report;
  auto add = [&](ReportLine l) { report.lines.push_back(std::move(l)); };

  for (int i = 0; i < 4; ++i) add({});
  add(line({text_at(15, "ZEB Yardkeep"), text_at(65, shown(op.operator_name))}));
  add(line({text_at(15, "  Lot History Summary Report"), text_at(65, shown(op.address_line_1))}));
  add(line({text_at(65, shown(op.address_line_2))}));
  // Column-0 items follow straight after the previous item, so start year, " - " and end year run
  // on from the label.
  add(line({text_at(15, "For Years:  "), text_at(0, c.start_year), text_at(0, " - "), text_at(0, c.end_year),
            text_at(65, shown(op.address_line_3))}));
  add(line({text_at(65, phone_text(op.phone_digits))}));
  add(line({text_at(15, kRule)}));
  add(line({text_at(15, "Sort Criterea")}));
  add(line({text_at(15, "Lots Included:"), text_at(45, "Origin:"), text_at(75, "Facility:")}));
  add(line({whole_value_at(20, t.lots_included), text_at(50, c.origin), text_at(80, input.facility_text)}));
  add(line({text_at(15, "Age Started:"), text_at(45, "Breed Type:"), text_at(75, "Gender:")}));
  add(line({text_at(20, c.age_started), text_at(50, c.breed_type), text_at(80, c.gender)}));
  add(line({text_at(15, "In Weight:"), text_at(45, "Month Started:"), text_at(75, "Ref. Feed:")}));
  add(line({text_at(20, c.in_weight), text_at(50, c.month_started), text_at(80, c.reference_feed)}));
  add(line({text_at(15, kRule)}));
  add({});
  add(line({text_at(15, "Head In:"), whole_value_at(30, t.head_in), text_at(45, f.purchase_per_head.label),
            figure_at(70, f.purchase_per_head)}));
  // head_sold is a float total, so it goes through the single-precision value path while head_in
  // uses the whole-number one.
  add(line({text_at(15, "Head Sold:"), single_value_at(30, t.head_sold), text_at(45, f.purchase_per_cwt.label),
            figure_at(70, f.purchase_per_cwt)}));
  add(figure_pair(f.death_percent, f.purchase_weight_per_head));
  add(figure_pair(f.realizer_percent, f.market_weight_per_head));
  // A missing percent_choice still takes an empty line, so the rows below keep their place. A
  // missing yg45 or dress figure drops its line entirely.
  add(f.percent_choice ? right_figure(*f.percent_choice) : ReportLine{});
  if (f.percent_yg45) add(right_figure(*f.percent_yg45));
  if (f.percent_dress) add(right_figure(*f.percent_dress));
  add(line({text_at(15, "(Deads/Realizers In)")}));
  add(figure_pair(f.adg, f.feed_per_cwt_gain));
  add(figure_pair(f.feed_to_gain, f.total_per_cwt_gain));
  add(figure_pair(f.days_fed, f.breakeven_per_cwt));
  add(figure_pair(f.dry_matter_intake, f.corn_equivalent));
  add({});
  add(line({text_at(15, "Ref. Feed:"), text_at(30, c.reference_feed), text_at(45, f.vet_med_per_head.label),
            figure_at(70, f.vet_med_per_head)}));
  add(figure_pair(f.tons_used, f.total_cost_per_head));
  add(figure_pair(f.dollars_per_ton, f.income_per_head));
  add(figure_pair(f.pounds_per_pound_gain, f.return_per_head));
  add(right_figure(f.return_on_investment));
  // The not-read lines always come last, after the final figure line.
  for (ReportLine& l : not_read_lines(*input.directories)) add(std::move(l));
  return report;
}

}  // namespace closeout
