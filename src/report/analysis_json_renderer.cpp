/*
 * Writes a run's JSON document and hands its text to a callback in pieces. The members from
 * write_result_members come first, then the breakdown, the spread and the lot list, each only when
 * asked for or held. The breakdown and the spread go through JsonWriter's usual calls. The lot
 * list is written in pieces of 256 lots through write_pieces, each piece by a JsonWriter of its
 * own whose text is swapped with the piece's buffer. Each lot's totals and figures are appended as
 * raw text, from keys and indentation built once per document by LotTotalsWriter and
 * LotFigureWriter.
 */
#include "report/analysis_json_renderer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "records/number_text.h"
#include "report/json_renderer.h"
#include "report/json_writer.h"
#include "report/piece_writer.h"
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
  // Shared by a group's object and its "five_year_average" object, so both carry the same members
  // after their own first ones.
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
      // Only the first rolling.size() groups get a "five_year_average" member; a group past that
      // has none.
      if (g < breakdown->rolling.size()) {
        // The five years before this one, pooled.
        const RollingYears& pooled = breakdown->rolling[g];
        json.key("five_year_average").begin_object();
        // The count of years actually pooled, which can be fewer than five or none, as
        // rolling_note reports.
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

// A lot list's lots have millions of figures and totals: the writers below
// write them as write_figure and write_totals do, from texts made once.
constexpr std::size_t kLotMemberDepth = 4;  // the document, "lots", a lot, its "figures" or "totals"

// Quotes and escapes the text through a JsonWriter of its own, so the prebuilt lot texts escape as
// the rest of the document does.
std::string json_string(std::string_view text) {
  JsonWriter json;
  json.string(text);
  std::string quoted = json.text();
  quoted.pop_back();  // the document's final newline
  return quoted;
}

// keys_ holds one text per totals member: a comma for all but the first, a newline, 2 *
// kLotMemberDepth spaces (8) and the quoted key with ": ". The second member's text is therefore
// ",\n        \"key\": ". tail_ closes the object at 6 spaces, one level out.
class LotTotalsWriter {
 public:
  LotTotalsWriter() {
    const std::string inside = "\n" + std::string(2 * kLotMemberDepth, ' ');
    for (const TotalsMember& member : totals_members()) {
      keys_.push_back((keys_.empty() ? "" : ",") + inside + json_string(member.key) + ": ");
    }
    tail_ = "\n" + std::string(2 * (kLotMemberDepth - 1), ' ') + "}";
  }
  void write(JsonWriter& json, const RunTotals& totals) const {
    std::string& out = json.value_text();
    out += '{';
    for (std::size_t i = 0; i < keys_.size(); ++i) {
      out += keys_[i];
      // Index i must name the same member as at construction: both loops walk totals_members() in
      // its own order.
      totals_members()[i].append(&out, totals);
    }
    out += tail_;
  }

 private:
  std::vector<std::string> keys_;
  std::string tail_;
};

// heads_ holds one opening per figure id, found by index_of. Each opening has "{", the "id" and
// "label" members, and "\"value\": ", indented 10 spaces. That is one level deeper than the
// totals, since each figure is an object inside the "figures" array.
class LotFigureWriter {
 public:
  LotFigureWriter() {
    const std::size_t kDepth = kLotMemberDepth;
    const std::string inside = "\n" + std::string(2 * (kDepth + 1), ' ');
    for (const FigureDefinitionEntry& entry : figure_table()) {
      heads_[index_of(entry.id)] = "{" + inside + "\"id\": " + json_string(entry.key) + "," + inside +
                                   "\"label\": " + json_string(entry.label) + "," + inside + "\"value\": ";
    }
    text_key_ = "," + inside + "\"text\": \"";
    tail_ = "\"\n" + std::string(2 * kDepth, ' ') + "}";
  }
  void write(JsonWriter& json, const Figure& figure) const {
    std::string& out = json.value_text();
    out += heads_[index_of(figure.id)];
    // A value that is not available, or not finite, is written as null. NaN and infinity have no
    // JSON number, and to_chars of a finite double fits well within 64 characters.
    if (figure.available && std::isfinite(figure.value)) {
      char buffer[64];
      out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, figure.value).ptr);
    } else {
      out += "null";
    }
    out += text_key_;
    // The text follows availability alone, so a figure that is available but not finite gets a
    // null value yet still its fixed text.
    if (figure.available) {
      append_fixed_text(&out, figure.value, figure.decimals(), '.');  // digits, a sign and a point: no escapes
    } else {
      out += "n/a";
    }
    out += tail_;
  }

 private:
  std::array<std::string, kFigureCount> heads_;
  std::string text_key_;
  std::string tail_;
};

// The lot's figures: those shown, in order.
struct LotWriters {
  const std::vector<FigureId>& figures;
  LotTotalsWriter totals;
  LotFigureWriter figure;
};

// days_fed is written on its own as a number or null, besides appearing among the figures when the
// choice shows it.
void write_lot(JsonWriter& json, const IncludedLot& lot, const LotWriters& writers) {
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
  json.key("age_started").string(choice_shown(lot.age_started));
  json.key("breed_type").string(choice_shown(lot.breed_type));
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
  // json.key returns the writer, so the raw totals text lands right after the key.
  writers.totals.write(json.key("totals"), lot.tally.totals);
  json.key("figures").begin_array();
  // Only the figure ids the choice shows, in its order; a lot's other figures are left out.
  for (FigureId id : writers.figures) writers.figure.write(json, lot.figures[id]);
  json.end_array();
  json.end_object();
}

void write_spread_value(JsonWriter& json, bool available, double value) {
  if (available) {
    json.number(value);
  } else {
    json.null();
  }
}

// One object per spread figure in kSpreadFigures order, each holding one object per group. A
// group's spreads are indexed by that same position f. min through max are null when n is 0, and
// sd is null unless has_sd.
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

// Members in order: the result's, "breakdown" when `by` is given, "spread" when the run holds it,
// and "lots" when asked. A breakdown that is not found writes an empty "groups" array.
void write_analysis_json_pieces(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                                const LotListChoice& choice, const std::function<void(std::string_view)>& write) {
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
    std::string text;
    // Hands out the text so far, up to the lots' "[", leaving the writer empty but still inside
    // its object and array.
    json.swap_text(text);
    write(text);
    // The lots in pieces, each written by a writer of its own that goes on
    // inside the document's object and its "lots" array.
    const std::vector<IncludedLot>& all = result.analysis.lots;
    const std::vector<std::size_t> shown = lots_shown(all, choice);
    const std::vector<FigureId> figures = figures_shown(choice);
    const LotWriters writers{figures, {}, {}};
    constexpr std::size_t kPieceLots = 256;
    // The pieces round up: 600 shown lots give (600 + 255) / 256 = 3 pieces, the last holding 88.
    write_pieces(
        (shown.size() + kPieceLots - 1) / kPieceLots,
        [&](std::size_t piece, std::string* buffer) {
          const std::size_t first = piece * kPieceLots;
          // Starts inside the two levels named above; first > 0 tells the writer that lots came
          // before it, so a separator is due.
          JsonWriter lot_writer(2, first > 0);
          // The piece's lots are appended straight into the buffer write_pieces gives, then
          // swapped back out.
          lot_writer.swap_text(*buffer);
          for (std::size_t i = first; i < std::min(shown.size(), first + kPieceLots); ++i) {
            write_lot(lot_writer, all[shown[i]], writers);
          }
          lot_writer.swap_text(*buffer);
        },
        write);
    // Skipped for an empty list, so the array closes as "[]".
    if (!shown.empty()) json.members_written_elsewhere();
    json.end_array();
  }
  json.end_object();
  write(json.text());
}

std::string render_analysis_json(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                                 const LotListChoice& choice) {
  std::string out;
  // Joins every piece into one string: the whole document in memory, unlike
  // write_analysis_json_pieces.
  write_analysis_json_pieces(result, by, lots, choice, [&](std::string_view piece) { out += piece; });
  return out;
}

}  // namespace closeout
