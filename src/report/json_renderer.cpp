/*
 * Writes a whole compile result into a JsonWriter. write_result_members emits every member in a
 * fixed order, and render_json wraps them in a single object; other documents call
 * write_result_members inside an object of their own. Helpers write the operator heading, the
 * criteria, the totals, the figures, the directories, the check results and the pen projection.
 * The totals go through totals_members, a table of function pointers. Each pointer appends its
 * number straight into the writer's text, and currency is converted to dollars first. Some values
 * are not available, such as unavailable figures, open check ends and missing percentiles; these
 * are written as null.
 */
#include "report/json_renderer.h"

#include <cmath>
#include <utility>

#include "records/text.h"
#include "report/json_writer.h"
#include "report/report_layout.h"

namespace closeout {
namespace {

// Gives the value of the "outcome" member. A value outside the listed cases gets an empty string.
const char* outcome_name(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::report: return "report";
    case RunOutcome::no_lots: return "no_lots";
    case RunOutcome::start_year_missing: return "start_year_missing";
    case RunOutcome::end_year_missing: return "end_year_missing";
    case RunOutcome::default_directory_unusable: return "default_directory_unusable";
    case RunOutcome::criterion_not_a_choice: return "criterion_not_a_choice";
  }
  return "";
}

void write_strings(JsonWriter& json, const std::vector<std::string>& texts) {
  json.begin_array();
  for (const std::string& text : texts) json.string(text);
  json.end_array();
}

void write_check_ranges(JsonWriter& json, const CheckRanges& ranges) {
  json.begin_object();
  for (const CheckDefinition& check : check_definitions()) {
    // Only changeable checks get a key. The range is looked up by the check's id used as an index
    // into ranges.
    if (check.changeable) json.key(check.name).string(range_text(ranges[static_cast<std::size_t>(check.id)]));
  }
  json.end_object();
}

// The run's criteria: the boxes as applied, and the checks when the lots
// failing them were left out.
void write_criteria(JsonWriter& json, const Criteria& c, const RunAnalysis& analysis) {
  json.begin_object();
  json.key("start_year").string(c.start_year);
  json.key("end_year").string(c.end_year);
  json.key("origin").string(c.origin);
  json.key("diet_roughage").string(c.diet_roughage);
  json.key("facility").string(c.facility);
  json.key("age_started").string(c.age_started);
  json.key("gender").string(c.gender);
  json.key("in_weight").string(c.in_weight);
  json.key("month").string(c.month_started);
  json.key("reference_feed").string(c.reference_feed);
  json.key("breed_type").string(c.breed_type);
  json.key("default_directory").string(c.default_directory);
  json.key("directories").begin_array();
  // Each further directory is written with its spaces trimmed.
  for (const std::string& directory : c.further_directories) json.string(trim_spaces(directory));
  json.end_array();
  // exclude_flagged and check_ranges exist only when flagged lots were left out. Otherwise both
  // keys are missing from the criteria, rather than written as false or empty.
  if (analysis.flagged_left_out) {
    json.key("exclude_flagged").boolean(true);
    json.key("check_ranges");
    write_check_ranges(json, analysis.check_ranges);
  }
  json.end_object();
}

void write_end(JsonWriter& json, double end) {
  // An infinite end, meaning that side of the range has no limit, is written as null. For example,
  // a check with no upper bound gets "high": null.
  if (std::isinf(end)) {
    json.null();
  } else {
    json.number(end);
  }
}

// The lots failing the checks: listed, or left out, or both.
void write_checks(JsonWriter& json, const RunAnalysis& analysis) {
  json.begin_object();
  json.key("left_out").boolean(analysis.flagged_left_out);
  // The count is written even when left_out is false, so scripts always find it.
  json.key("lots_left_out").number(analysis.lots_left_out);
  json.key("ranges");
  write_check_ranges(json, analysis.check_ranges);
  json.key("flagged").begin_array();
  for (const FlaggedLot& lot : analysis.flagged) {
    json.begin_object();
    json.key("directory").string(lot.directory);
    json.key("record").number(static_cast<std::int64_t>(lot.record));
    json.key("name").string(lot.name);
    // The check's name is found by using the failed check's id as an index into check_definitions.
    json.key("check").string(check_definitions()[static_cast<std::size_t>(lot.failed.check)].name);
    json.key("value").number(lot.failed.value);
    write_end(json.key("low"), lot.failed.low);
    write_end(json.key("high"), lot.failed.high);
    json.end_object();
  }
  json.end_array();
  json.end_object();
}

void write_operator(JsonWriter& json, const OperatorRecord& record) {
  const OperatorHeading heading = operator_heading(record);
  json.begin_object();
  json.key("name").string(heading.name);
  json.key("address");
  write_strings(json, heading.address);
  json.key("phone").string(heading.phone);
  json.end_object();
}

}  // namespace

namespace {

using Out = std::string*;
using Totals = const RunTotals&;
// put writes a totals field straight into the text through append_number. The overload for double,
// float or std::int64_t is chosen by the field's own type.
template <typename Number>
void put(Out out, Number value) {
  JsonWriter::append_number(out, value);
}

}  // namespace

const std::vector<TotalsMember>& totals_members() {
  // The order of this list is the order of the totals object. Money fields go through
  // currency_dollars; every other field is written as stored.
  static const std::vector<TotalsMember> members{
      {"lots_included", [](Out o, Totals t) { put(o, t.lots_included); }},
      {"head_in", [](Out o, Totals t) { put(o, t.head_in); }},
      {"head_sold", [](Out o, Totals t) { put(o, t.head_sold); }},
      {"deads", [](Out o, Totals t) { put(o, t.deads); }},
      {"realizers", [](Out o, Totals t) { put(o, t.realizers); }},
      {"purchase_cost", [](Out o, Totals t) { put(o, currency_dollars(t.purchase_cost)); }},
      {"purchase_weight", [](Out o, Totals t) { put(o, t.purchase_weight); }},
      {"gain", [](Out o, Totals t) { put(o, t.gain); }},
      {"head_days", [](Out o, Totals t) { put(o, t.head_days); }},
      {"income", [](Out o, Totals t) { put(o, currency_dollars(t.income)); }},
      {"feed_cost", [](Out o, Totals t) { put(o, currency_dollars(t.feed_cost)); }},
      {"lot_cost_total", [](Out o, Totals t) { put(o, currency_dollars(t.lot_cost_total)); }},
      {"feed_dry_matter", [](Out o, Totals t) { put(o, t.feed_dry_matter); }},
      {"reference_feed_factor", [](Out o, Totals t) { put(o, t.reference_feed_factor); }},
      {"reference_feed_pounds", [](Out o, Totals t) { put(o, t.reference_feed_pounds); }},
      {"reference_feed_cost", [](Out o, Totals t) { put(o, t.reference_feed_cost); }},
      {"vet_med_cost", [](Out o, Totals t) { put(o, currency_dollars(t.vet_med_cost)); }},
      {"market_weight_sum", [](Out o, Totals t) { put(o, t.market_weight_sum); }},
      {"market_head", [](Out o, Totals t) { put(o, t.market_head); }},
      {"quality_graded_head", [](Out o, Totals t) { put(o, t.quality_graded_head); }},
      {"choice_head", [](Out o, Totals t) { put(o, t.choice_head); }},
      {"yield_graded_head", [](Out o, Totals t) { put(o, t.yield_graded_head); }},
      {"yg45_head", [](Out o, Totals t) { put(o, t.yg45_head); }},
      {"dress_weighted", [](Out o, Totals t) { put(o, t.dress_weighted); }},
      {"dress_head", [](Out o, Totals t) { put(o, t.dress_head); }},
  };
  return members;
}

void write_totals(JsonWriter& json, const RunTotals& t) {
  json.begin_object();
  // value_text readies the writer for the value after the key, as number() does, and hands over
  // its text for the member's append.
  for (const TotalsMember& member : totals_members()) member.append(&json.key(member.key).value_text(), t);
  json.end_object();
}

void write_figure(JsonWriter& json, const Figure& figure) {
  json.begin_object();
  json.key("id").string(figure.entry().key);
  json.key("label").string(figure.label());
  json.key("value");
  // A figure that is not available gets a null value, but its "text" member is still written by
  // figure_text.
  if (figure.available) {
    json.number(figure.value);
  } else {
    json.null();
  }
  json.key("text").string(figure_text(figure));
  json.end_object();
}

namespace {

void write_figures(JsonWriter& json, const SummaryFigures& figures) {
  json.begin_array();
  for (const Figure& figure : figures_in_report_order(figures)) write_figure(json, figure);
  json.end_array();
}

void write_directories(JsonWriter& json, const std::vector<DirectoryVisit>& directories) {
  json.begin_array();
  for (const DirectoryVisit& visit : directories) {
    json.begin_object();
    // The box number is widened to std::int64_t so it is written as an integer.
    json.key("box").number(std::int64_t{visit.box});
    json.key("text").string(visit.text);
    json.key("path").string(visit.path.string());
    json.key("read").boolean(visit.read);
    json.key("reason");
    // A directory that was read has a null reason; one that was not read carries reason_text.
    // detail and lots_included are written in both cases.
    if (visit.read) {
      json.null();
    } else {
      json.string(reason_text(visit.reason));
    }
    json.key("detail").string(visit.detail);
    json.key("lots_included").number(visit.lots_included);
    json.end_object();
  }
  json.end_array();
}

// A number, or null where it is not available.
void write_number_or_null(JsonWriter& json, double value, bool available) {
  // The projection's percentiles use this function. A value is written only when the flag says it
  // exists.
  if (available) {
    json.number(value);
  } else {
    json.null();
  }
}

// The planned pen's projection, numbers unrounded, null where not available.
void write_projection(JsonWriter& json, const PenProjection& p) {
  json.begin_object();
  json.key("inputs").begin_object();
  json.key("head").number(p.plan.head);
  json.key("weight").number(p.plan.pay_weight);
  json.key("buy").number(p.plan.purchase_price);
  json.key("sell").number(p.plan.sale_price);
  json.key("target").number(p.plan.target_profit);
  json.key("cog").number(p.plan.cost_of_gain_change);
  json.end_object();
  json.key("look_alikes").number(p.look_alikes);
  json.key("left_out").number(p.left_out);
  json.key("left_out_without").begin_object();
  // Each member is keyed by the key of a projection input's figure. Its value is the count at the
  // same index of p.missing, so the two lists must share their order.
  for (std::size_t i = 0; i < kProjectionInputs.size(); ++i) {
    json.key(figure_entry(kProjectionInputs[i]).key).number(p.missing[i]);
  }
  json.end_object();
  json.key("too_few").boolean(p.too_few());
  json.key("figures").begin_array();
  for (const ProjectedFigure& f : p.figures) {
    json.begin_object();
    json.key("id").string(projected_key(f.id));
    json.key("pooled").number(f.pooled);  // null when NaN
    json.key("lots").number(f.n);
    const std::pair<const char*, double> percentiles[] = {
        {"p10", f.p10}, {"p25", f.p25}, {"p50", f.p50}, {"p75", f.p75}, {"p90", f.p90}};
    // All five percentiles are null when no look-alike has the value (n is 0). Otherwise each is
    // written as a number.
    for (const auto& [name, value] : percentiles) write_number_or_null(json.key(name), value, f.n > 0);
    json.end_object();
  }
  json.end_array();
  json.key("share_profitable").number(p.share_profitable());
  json.key("grid").begin_object();
  json.key("sale_prices").begin_array();
  // The sale prices head the rows and the cost-of-gain changes head the columns. Each inner array
  // of profit_per_head is one row of p.grid, with one profit per column.
  for (std::size_t r = 0; r < kGridSaleSteps.size(); ++r) json.number(p.grid_sale_price(r));
  json.end_array();
  json.key("cog_changes").begin_array();
  for (std::size_t c = 0; c < kGridCostOfGainSteps.size(); ++c) json.number(p.grid_cost_of_gain_change(c));
  json.end_array();
  json.key("profit_per_head").begin_array();
  for (const auto& row : p.grid) {
    json.begin_array();
    for (double profit : row) json.number(profit);
    json.end_array();
  }
  json.end_array();
  json.end_object();
  json.end_object();
}

}  // namespace

void write_result_members(JsonWriter& json, const CompileResult& result) {
  json.key("outcome").string(outcome_name(result.outcome));
  json.key("message").string(result.message);
  json.key("operator");
  write_operator(json, result.operator_record);
  json.key("criteria");
  write_criteria(json, result.criteria, result.analysis);
  json.key("year_warnings");
  write_strings(json, result.year_warnings);
  json.key("notices");
  write_strings(json, result.notices);
  json.key("totals");
  write_totals(json, result.totals);
  json.key("figures");
  // Every outcome other than a report gets an empty array, so "figures" is always present and
  // always an array.
  if (result.outcome == RunOutcome::report) {
    write_figures(json, result.figures);
  } else {
    json.begin_array().end_array();
  }
  json.key("directories");
  write_directories(json, result.directories);
  // "checks" appears when the lots were checked or flagged lots were left out. Otherwise the
  // member is missing.
  if (result.analysis.checked || result.analysis.flagged_left_out) {
    json.key("checks");
    write_checks(json, result.analysis);
  }
  // "projection" appears only when the analysis holds one.
  if (result.analysis.projection) {
    json.key("projection");
    write_projection(json, *result.analysis.projection);
  }
}

std::string render_json(const CompileResult& result) {
  JsonWriter json;
  // render_json is write_result_members placed inside one top-level object.
  json.begin_object();
  write_result_members(json, result);
  json.end_object();
  return json.text();
}

}  // namespace closeout
