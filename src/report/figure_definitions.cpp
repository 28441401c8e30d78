#include "report/figure_definitions.h"

#include "compile/group_key.h"

namespace closeout {
namespace {

constexpr std::size_t kWidth = 78;

constexpr std::string_view kIntroduction =
    "Every total is summed over the lots that fit the criteria, in every directory read. A lot's "
    "feed issues count only for the reference feed; its vet and medicine treatments and its market "
    "sales are the records that carry its lot name. Currency is in dollars; weights in pounds. A "
    "figure whose divisor is zero, or whose result is not a number, shows \"n/a\"; so does every "
    "figure of a group or lot with less than one head in. The three carcass percentages are left "
    "out where nothing was graded or dressed.";

constexpr std::string_view kGroups =
    "Breakdowns put each lot in one group by its lot record, by the same tests as the criteria: "
    "year (the last four characters of the start date), month (its first two), gender, in-weight, "
    "age started, breed type, facility type (the factor of the lot's facility in its directory's "
    "facility file), origin (trimmed, case ignored), directory. Lots that no choice fits are under "
    "\"(none)\". Each group's figures come from its own totals, added record by record in the "
    "run's order; \"All\" is the report itself. Thirds rank the lots by their own Return/ Hd.-in, "
    "highest first: with n ranked lots the top third is the first n/3 rounded up, the bottom third "
    "the last n/3 rounded down, the middle third the rest; lots whose return is n/a are "
    "\"(unranked)\".";

// Wraps `text` at spaces to kWidth, each line after the first indented by `indent`.
std::string wrapped(std::string_view text, std::size_t indent) {
  std::string out;
  std::size_t column = 0;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (column > 0 && column + 1 + word.size() > kWidth) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
    } else if (column > 0) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
  }
  return out + '\n';
}

}  // namespace

const std::vector<FigureDefinition>& figure_definitions() {
  static const std::vector<FigureDefinition> definitions{
      {"Lots Included:", "The number of lots that fit the criteria and were added."},
      {"Head In:", "The sum of the lots' head in."},
      {"Head Sold:", "The sum of the lots' two sold counts."},
      {"Purchase $/Head:", "Purchase cost / head in."},
      {"Purchase $/CWT:", "(Purchase cost / purchase weight) x 100."},
      {"Death %:", "(Deads / head in) x 100."},
      {"Purchase Wt./ Head:", "Purchase weight / head in."},
      {"Realizer %:", "(Realizers / head in) x 100; realizers are the lots' two realizer counts."},
      {"Market Wt./ Head:",
       "The weight sold (each market record's head sold x its sale weight per head) / the head sold "
       "in the market records."},
      {"Percent Choice:",
       "(Head in the first two quality grades / head quality graded) x 100, from the market records."},
      {"Percent YG 4 & 5:", "(Head in yield grades 4 and 5 / head yield graded) x 100, from the market records."},
      {"Percent Dress:",
       "(Carcasses x dressing fraction / carcasses) x 100, over the market records that have a dressing "
       "fraction."},
      {"ADG (lbs/day):", "Average daily gain: gain / head days."},
      {"Feed $/CWT Gain:", "(Feed cost / gain) x 100."},
      {"F:G (lbs.DM):", "Feed to gain: feed dry matter / gain."},
      {"Total $/CWT Gain:",
       "((Lot cost total - purchase cost) / gain) x 100, the lot cost total being the feed cost and the "
       "two other costs of the lot record, as the records keep it."},
      {"Days Fed:", "Head days / head in."},
      {"Breakeven $/CWT:", "(Lot cost total / (purchase weight + gain)) x 100."},
      {"DMI (lbs/day):", "Dry matter intake: ADG x F:G."},
      {"#2 Corn Equiv. (bu/hd):",
       "DMI x days fed x (0.95 - roughage fraction) / 56 pounds a bushel; the roughage fraction is Diet "
       "Roughage % / 100, 12% when the box holds less than 10."},
      {"Vet-Med Cost/ Hd.-in:", "The vet and medicine treatment costs / head in."},
      {"Tons Used", "Pounds of the reference feed fed / 2000; each issue's amount is weighed with the "
                    "pounds per unit of the ration of that name."},
      {"Total Cost/ Hd.-in:", "(Lot cost total + purchase cost) / head in."},
      {"$ per Ton", "(Cost of the reference feed fed / its pounds) x 2000."},
      {"Total Income/ Hd.-in:", "Income / head in."},
      {"Lbs./Lb.Gain:", "Pounds of the reference feed fed / gain."},
      {"Return/ Hd.-in:", "(Income - lot cost total - purchase cost) / head in."},
      {"Return on Investment(%):",
       "((Income - lot cost total - purchase cost) / (lot cost total + purchase cost)) x 100."},
      {"Cost of Gain $/CWT:",
       "(Lot cost total / gain) x 100: the cost of a hundredweight of gain, without the cattle."},
      {"Breakeven incl. Purchase $/CWT:",
       "((Lot cost total + purchase cost) / (purchase weight + gain)) x 100: the price a hundredweight "
       "must bring to cover the cattle and their keep."},
  };
  return definitions;
}

std::string definitions_text() {
  std::string out = "Definitions\n\n" + wrapped(kIntroduction, 0) + '\n';
  for (const FigureDefinition& definition : figure_definitions()) {
    out += wrapped(std::string(definition.label) + " " + std::string(definition.words), 2);
  }
  return out + '\n' + wrapped(kGroups, 0);
}

}  // namespace closeout
