#include "report/figure_definitions.h"

#include "compile/group_key.h"

namespace closeout {
namespace {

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
      {"Lots Included:", "Lots: how many lots fit the criteria and were counted, over every directory read."},
      {"Head In:", "Head: the head placed on feed in those lots, dead and realized head included. Every "
                   "figure \"a head\" divides by it."},
      {"Head Sold:",
       "Head: every head the lots' closeouts record as sold. Dead and realized head are counted apart, in "
       "Death % and Realizer %. It is taken from the closeouts, not from the market sales behind Market "
       "Wt./ Head, so the two can differ."},
      {"Purchase $/Head:", "$ a head: what the cattle cost to buy."},
      {"Purchase $/CWT:", "$ a hundredweight: what the cattle cost to buy per 100 lb of purchase weight."},
      {"Death %:", "Percent: the head that died, as a percent of Head In."},
      {"Purchase Wt./ Head:", "lb a head: the weight the cattle were bought at."},
      {"Realizer %:",
       "Percent: the head sold as realizers (pulled from the lot and sold early for what they bring), as a "
       "percent of Head In."},
      {"Market Wt./ Head:",
       "lb a head: the average live weight of the head sold in the market sales recorded for the lots."},
      {"Percent Choice:",
       "Percent: of the head quality graded in those market sales, the share that graded Choice or better."},
      {"Percent YG 4 & 5:", "Percent: of the head yield graded in those market sales, the share of yield grade 4 or 5."},
      {"Percent Dress:",
       "Percent: carcass weight as a percent of live weight, averaged over the carcasses of the market sales "
       "that recorded a dressing percent."},
      {"ADG (lbs/day):",
       "lb a head a day: average daily gain, the lots' weight gain over their head days (the days on feed "
       "of every head, added up)."},
      {"Feed $/CWT Gain:", "$ per 100 lb gained: the lots' feed cost over their gain."},
      {"F:G (lbs.DM):", "lb of feed dry matter per lb of gain."},
      {"Total $/CWT Gain:",
       "$ per 100 lb gained, figured as (keep - purchase cost) / gain x 100. It takes the purchase cost "
       "out of the keep instead of adding it, so it is negative whenever the cattle cost more to buy than "
       "to keep, as they usually do. It is not a cost of gain: that is Cost of Gain $/CWT."},
      {"Days Fed:", "Days: the average days on feed of a head placed (head days over Head In)."},
      {"Breakeven $/CWT:",
       "$ per 100 lb out: the keep over the out weight (purchase weight + gain) x 100. It leaves the "
       "cattle out: their purchase cost is not in it, so it is far below the price the cattle must bring "
       "to break even. That price is Breakeven incl. Purchase $/CWT."},
      {"DMI (lbs/day):", "lb of dry matter a head a day: dry matter intake, ADG x F:G."},
      {"#2 Corn Equiv. (bu/hd):",
       "Bushels a head: the part of the dry matter a head ate that was not roughage, as bushels of No. 2 "
       "corn: DMI x Days Fed x (0.95 - roughage share) / 56 lb a bushel. The roughage share is Diet "
       "Roughage % / 100, taken as 12% when the box holds less than 10."},
      {"Vet-Med Cost/ Hd.-in:", "$ a head: the vet and medicine treatments recorded for the lots."},
      {"Tons Used", "Tons of 2000 lb: the reference feed (Ref. Feed) fed to the lots, from their feed issues, "
                    "weighed with the pounds per unit of the ration that names it."},
      {"Total Cost/ Hd.-in:", "$ a head: everything the lots cost, the cattle (purchase cost) and their keep."},
      {"$ per Ton", "$ a ton: what the reference feed fed to the lots cost, per 2000 lb."},
      {"Total Income/ Hd.-in:", "$ a head: what the lots brought in."},
      {"Lbs./Lb.Gain:", "lb of the reference feed fed per lb of gain."},
      {"Return/ Hd.-in:", "$ a head: income less total cost (cattle and keep); negative for a loss."},
      {"Return on Investment(%):",
       "Percent: income less total cost, as a percent of total cost (cattle and keep); negative for a loss."},
      {"Cost of Gain $/CWT:", "$ per 100 lb gained: the keep over the gain x 100, without the cattle."},
      {"Breakeven incl. Purchase $/CWT:",
       "$ per 100 lb out: (purchase cost + keep) over the out weight (purchase weight + gain) x 100, the "
       "price a hundredweight must bring to cover the cattle and their keep."},
  };
  return definitions;
}

std::string_view definitions_introduction() { return kIntroduction; }

std::string_view definitions_of_groups() { return kGroups; }

std::string definitions_text() {
  std::string out = "Definitions\n\n" + wrapped(kIntroduction, 0) + '\n';
  for (const FigureDefinition& definition : figure_definitions()) {
    out += wrapped(std::string(definition.label) + " " + std::string(definition.words), 2);
  }
  return out + '\n' + wrapped(kGroups, 0);
}

}  // namespace closeout
