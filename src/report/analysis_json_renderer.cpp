#include "report/analysis_json_renderer.h"

#include "report/json_renderer.h"
#include "report/json_writer.h"
#include "report/spread_table.h"

namespace closeout {
namespace {

// Every figure of the table, absent ones as not available.
void write_figures(JsonWriter& json, const SummaryFigures& figures) {
  json.begin_array();
  for (const Figure& figure : figures.all()) write_figure(json, figure);
  json.end_array();
}

// The members of a group's object after its key.
void write_part(JsonWriter& json, const Tally& tally, const SummaryFigures& figures) {
  json.key("lots_included").number(tally.totals.lots_included);
  json.key("out_of_range").boolean(tally.out_of_range);
  json.key("totals");
  write_totals(json, tally.totals);
  json.key("figures");
  write_figures(json, figures);
}

void write_breakdown(JsonWriter& json, GroupKey by, const Breakdown* breakdown) {
  json.begin_object();
  json.key("by").string(group_key_name(by));
  json.key("groups").begin_array();
  if (breakdown) {
    for (std::size_t g = 0; g < breakdown->groups.size(); ++g) {
      const BreakdownGroup& group = breakdown->groups[g];
      json.begin_object();
      json.key("key").string(group.key);
      write_part(json, group.tally, group.figures);
      if (g < breakdown->rolling.size()) {
        // The five years before this one, pooled.
        const RollingYears& pooled = breakdown->rolling[g];
        json.key("five_year_average").begin_object();
        json.key("years").number(static_cast<std::int64_t>(pooled.years));
        write_part(json, pooled.tally, pooled.figures);
        json.end_object();
      }
      json.end_object();
    }
  }
  json.end_array();
  json.end_object();
}

void write_lot(JsonWriter& json, const IncludedLot& lot) {
  const Figure days_fed = lot.figures[FigureId::days_fed];
  json.begin_object();
  json.key("directory").string(lot.directory);
  json.key("record").number(static_cast<std::int64_t>(lot.record));
  json.key("name").string(lot.name);
  json.key("start_date").string(lot.start_date);
  json.key("origin").string(lot.origin);
  json.key("facility").string(lot.facility);
  json.key("facility_type").string(choice_shown(lot.facility_type));
  json.key("gender").string(choice_shown(lot.gender));
  json.key("in_weight").string(choice_shown(lot.in_weight));
  json.key("head_in").number(lot.tally.totals.head_in);
  json.key("head_sold").number(lot.tally.totals.head_sold);
  json.key("deads").number(lot.tally.totals.deads);
  json.key("days_fed");
  if (days_fed.available) {
    json.number(days_fed.value);
  } else {
    json.null();
  }
  json.key("out_of_range").boolean(lot.tally.out_of_range);
  json.key("totals");
  write_totals(json, lot.tally.totals);
  json.key("figures");
  write_figures(json, lot.figures);
  json.end_object();
}

void write_spread_value(JsonWriter& json, bool available, double value) {
  if (available) {
    json.number(value);
  } else {
    json.null();
  }
}

void write_spread(JsonWriter& json, const std::vector<SpreadGroup>& groups) {
  json.begin_array();
  for (std::size_t f = 0; f < kSpreadFigures.size(); ++f) {
    json.begin_object();
    json.key("figure").string(figure_entry(kSpreadFigures[f]).key);
    json.key("groups").begin_array();
    for (const SpreadGroup& group : groups) {
      const Spread& s = (*group.spreads)[f];
      json.begin_object();
      json.key("key").string(group.key);
      json.key("n").number(s.n);
      const std::pair<const char*, double> values[] = {
          {"min", s.min}, {"p25", s.p25}, {"median", s.median}, {"p75", s.p75}, {"max", s.max}};
      for (const auto& [name, value] : values) write_spread_value(json.key(name), s.n > 0, value);
      write_spread_value(json.key("sd"), s.has_sd(), s.sd);
      json.end_object();
    }
    json.end_array();
    json.end_object();
  }
  json.end_array();
}

}  // namespace

std::string render_analysis_json(const CompileResult& result, std::optional<GroupKey> by, bool lots) {
  JsonWriter json;
  json.begin_object();
  write_result_members(json, result);
  if (by) {
    json.key("breakdown");
    write_breakdown(json, *by, result.analysis.breakdown(*by));
  }
  if (result.analysis.spread) {
    json.key("spread");
    write_spread(json, spread_groups(result.analysis, by));
  }
  if (lots) {
    json.key("lots").begin_array();
    for (const IncludedLot& lot : result.analysis.lots) write_lot(json, lot);
    json.end_array();
  }
  json.end_object();
  return json.text();
}

}  // namespace closeout
