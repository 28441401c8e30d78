/*
 * Holds the prose of the Definitions page and builds the page in three forms: wrapped text, JSON
 * and CSV. The figure list starts with three fixed count entries, Lots Included, Head In and Head
 * Sold, followed by one entry per figure_table entry. definition_rows reuses the labels and words
 * of those first three entries, so the text, JSON and CSV forms always agree. The projection
 * definitions list each projected figure in ProjectedId order, then the share profitable, then the
 * grid. definitions_json reads them by that position.
 */
#include "report/figure_definitions.h"

#include "compile/figure_table.h"
#include "compile/group_key.h"
#include "compile/pen_projection.h"
#include "report/csv_renderer.h"
#include "report/json_writer.h"
#include "report/projection_table.h"
#include "report/word_wrap.h"

namespace closeout {
namespace {

// The width the text page is wrapped to. The header promises lines of at most 78 characters.
constexpr std::size_t kWidth = 78;

constexpr std::string_view kIntroduction =
    "Every figure pools the lots that fit the criteria, in every directory read: their totals are added "
    "first and each figure is worked out from the totals, so a big lot counts for more than a small one. "
    "Money is in dollars ($), weights in pounds (lb); CWT is a hundredweight, 100 lb; a ton is 2000 lb. "
    "\"A head\" and \"Hd.-in\" mean per head placed on feed (Head In), dead and realized head included. "
    "\"Keep\" is what the lots cost besides the cattle: their feed cost and the two other costs their "
    "closeouts record. A figure that cannot be worked out (nothing to divide by) shows \"n/a\", and so "
    "does every figure of a group or lot with no head in. The three carcass percents are left out where "
    "no market sale recorded grades or a dressing percent.";

constexpr std::string_view kGroups =
    "Breakdowns put each lot in one group, by the same tests as the criteria: year started, month "
    "started, gender, in-weight class (lb a head on arrival), age started, breed type, facility type "
    "(the type of the lot's pen in its directory's facility list), origin (letter case ignored) or "
    "directory. Lots that fit none of the choices are under \"(none)\". Where a criterion also keeps lots "
    "of another group, the note under the table says where they are: bulls-only lots, which the Mixed "
    "criterion also keeps, are under Bulls; lots whose facility is not in their facility file, which every "
    "Facility criterion keeps, are under \"(none)\". Each group's figures are worked "
    "out from its own totals, as the report's are; \"All\" is the report itself. Thirds rank the lots by "
    "their own Return/ Hd.-in, highest first: of n ranked lots the top third is the first n/3 rounded up, "
    "the bottom third the last n/3 rounded down and the middle third the rest; lots whose return cannot "
    "be worked out are \"(unranked)\".";

constexpr std::string_view kProjection =
    "Projection of a pen: a planned pen (head placed, pay weight a head, purchase and expected sale price in "
    "$/CWT, a target profit a head and a change of the cost of gain in percent) is fed once as each lot of the "
    "run did, its look-alikes, and once as All, the run's pooled figures. Assumed: the look-alike's own ADG, "
    "Days Fed, Death % and Cost of Gain $/CWT (made dearer or cheaper by the change); no interest on the money; "
    "no shrink beyond the pay weight, which is the weight paid for and put on feed; death loss comes off the "
    "head sold, while every head placed is bought and fed. Gain a head = ADG x Days Fed; head sold = head x "
    "(1 - Death % / 100); feeding cost = head x gain a head x Cost of Gain $/CWT x (1 + change / 100) / 100; "
    "purchase cost = head x pay weight x purchase price / 100. A lot missing any of the four figures is left "
    "out and counted by the figure it lacks. The percentiles are over the look-alikes with the value, by "
    "linear interpolation between the closest ranks; with fewer than 5 look-alikes the projection rests on "
    "too few lots.";

// A row of the definitions for scripts.
struct DefinitionRow {
  // id is the stable key that scripts match on. For the count rows it is the name the JSON totals
  // use; for the figures it is the figure_table key.
  std::string_view id, label;
  // The number of decimal places the figure is shown with; each count row uses 0.
  int decimals;
  std::string_view unit;
  // Whether the report page itself shows the figure. Some table figures may appear only in
  // breakdowns or lot lists.
  bool on_report;
  std::string_view words;
};

// The counts the report shows before its figures (ids as the JSON totals
// name them), then the figure table.
std::vector<DefinitionRow> definition_rows() {
  // The count rows take their label and words from entries 0 to 2 of figure_definitions.
  // Reordering those three entries would mislabel the rows.
  const std::vector<FigureDefinition>& definitions = figure_definitions();
  std::vector<DefinitionRow> rows{
      {"lots_included", definitions[0].label, 0, "lots", true, definitions[0].words},
      {"head_in", definitions[1].label, 0, "head", true, definitions[1].words},
      {"head_sold", definitions[2].label, 0, "head", true, definitions[2].words},
  };
  // One row per figure_table entry, in table order, after the three counts.
  for (const FigureDefinitionEntry& entry : figure_table()) {
    rows.push_back({entry.key, entry.label, entry.decimals, entry.unit, entry.on_report, entry.words});
  }
  return rows;
}

// Wraps `text` at spaces to kWidth, each line after the first indented by `indent`.
std::string wrapped(std::string_view text, std::size_t indent) {
  std::string out;
  // Each wrapped line gets its own newline, so every paragraph ends in a line break, including the
  // last.
  for (const std::string& line : wrapped_words(text, kWidth, indent)) out += line + '\n';
  return out;
}

}  // namespace

const std::vector<FigureDefinition>& figure_definitions() {
  // The vector is built on the first call only, through a function-local static, and the same
  // vector is returned afterwards.
  static const std::vector<FigureDefinition> definitions = [] {
    std::vector<FigureDefinition> out{
        {"Lots Included:", "Lots: how many lots fit the criteria and were counted, over every directory read."},
        {"Head In:", "Head: the head placed on feed in those lots, dead and realized head included. Every "
                     "figure \"a head\" divides by it."},
        {"Head Sold:",
         "Head: every head the lots' closeouts record as sold. Dead and realized head are counted apart, in "
         "Death % and Realizer %. It is taken from the closeouts, not from the market sales behind Market "
         "Wt./ Head, so the two can differ."},
    };
    // The figures follow the three counts in figure_table order. This is the order both
    // definitions_text and the Definitions view list them in.
    for (const FigureDefinitionEntry& entry : figure_table()) out.push_back({entry.label, entry.words});
    return out;
  }();
  return definitions;
}

std::string_view definitions_introduction() { return kIntroduction; }

std::string_view definitions_of_groups() { return kGroups; }

std::string_view definitions_of_projection() { return kProjection; }

const std::vector<FigureDefinition>& projected_definitions() {
  // The order is fixed: the projected figures come first, in ProjectedId order, then "Projected
  // profit above 0:", then "Grid:". definitions_json looks up words by index and reads the two
  // extras at kProjectedCount and kProjectedCount + 1. An entry added out of place would shift
  // every definition after it.
  static const std::vector<FigureDefinition> definitions{
      {projected_label(ProjectedId::breakeven),
       "$ per 100 lb sold: (purchase cost + feeding cost) / (head sold x out weight) x 100, the sale price that "
       "pays for the cattle and their keep; n/a where no head is left to sell."},
      {projected_label(ProjectedId::profit_per_head),
       "$ a head placed: (head sold x out weight x sale price / 100 - purchase cost - feeding cost) / head; "
       "negative for a loss."},
      {projected_label(ProjectedId::out_weight), "lb a head: pay weight + gain a head."},
      {projected_label(ProjectedId::days_fed), "Days: the look-alike's own Days Fed."},
      {projected_label(ProjectedId::most_to_pay),
       "$ per 100 lb of pay weight: the purchase price that leaves the target profit a head at the expected "
       "sale price, (head sold x out weight x sale price / 100 - feeding cost - target x head) / (head x pay "
       "weight) x 100."},
      {"Projected profit above 0:", "Percent of the look-alikes whose projected Profit $/Hd. is above 0."},
      {"Grid:",
       "All's Profit $/Hd. with the sale price 2, 4 and 6 $/CWT either side of the expected one (rows) and the "
       "cost-of-gain change 5 and 10 points either side of the given one (columns)."},
  };
  return definitions;
}

std::string definitions_text() {
  // The page opens with the title, a blank line, the introduction and another blank line. Each
  // figure then follows as its own paragraph, label and words joined by a space, with continuation
  // lines indented by two.
  std::string out = "Definitions\n\n" + wrapped(kIntroduction, 0) + '\n';
  for (const FigureDefinition& definition : figure_definitions()) {
    out += wrapped(std::string(definition.label) + " " + std::string(definition.words), 2);
  }
  // The groups text and the projection text follow, each set off by blank lines, before the
  // projected figures.
  out += '\n' + wrapped(kGroups, 0) + '\n' + wrapped(kProjection, 0) + '\n';
  for (const FigureDefinition& definition : projected_definitions()) {
    // Labels from projected_label may lack the colon the two literal labels already carry. A colon
    // is added only when the last character is not one, so "Grid:" stays as it is and never gets a
    // second colon.
    const std::string_view colon = definition.label.back() == ':' ? "" : ":";
    out += wrapped(std::string(definition.label) + std::string(colon) + " " + std::string(definition.words), 2);
  }
  return out;
}

std::string definitions_json() {
  JsonWriter json;
  json.begin_object();
  json.key("introduction").string(kIntroduction);
  json.key("figures").begin_array();
  for (const DefinitionRow& row : definition_rows()) {
    json.begin_object();
    json.key("id").string(row.id);
    json.key("label").string(row.label);
    // The int is widened to std::int64_t so that number() writes an integer rather than a double.
    json.key("decimals").number(std::int64_t{row.decimals});
    json.key("unit").string(row.unit);
    json.key("on_report").boolean(row.on_report);
    json.key("definition").string(row.words);
    json.end_object();
  }
  json.end_array();
  json.key("groups").string(kGroups);
  json.key("projection").begin_object();
  json.key("introduction").string(kProjection);
  json.key("figures").begin_array();
  // ProjectedId values are made by casting each index from 0 to kProjectedCount - 1. This relies
  // on the enum running from zero with no gaps, in the same order as projected_definitions.
  for (std::size_t i = 0; i < kProjectedCount; ++i) {
    const auto id = static_cast<ProjectedId>(i);
    json.begin_object();
    json.key("id").string(projected_key(id));
    json.key("label").string(projected_label(id));
    json.key("decimals").number(std::int64_t{projected_decimals(id)});
    json.key("definition").string(projected_definitions()[i].words);
    json.end_object();
  }
  json.end_array();
  // These are the two entries that follow the projected figures in projected_definitions.
  json.key("share_profitable").string(projected_definitions()[kProjectedCount].words);
  json.key("grid").string(projected_definitions()[kProjectedCount + 1].words);
  json.end_object();
  json.end_object();
  return json.text();
}

std::string definitions_csv() {
  // One header row, then one row per definition. on_report is written as yes or no rather than
  // true or false.
  std::string out = csv_row({"id", "label", "decimals", "unit", "on_report", "definition"});
  for (const DefinitionRow& row : definition_rows()) {
    out += csv_row({std::string(row.id), std::string(row.label), std::to_string(row.decimals), std::string(row.unit),
                    row.on_report ? "yes" : "no", std::string(row.words)});
  }
  return out;
}

}  // namespace closeout
