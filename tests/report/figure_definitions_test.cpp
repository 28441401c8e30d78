// The definitions read by a feedlot manager: each figure's unit, the facts
// a reader of the report is surprised by, and no words of the record layout.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "report/figure_definitions.h"

namespace closeout {
namespace {

std::string words_of(std::string_view label) {
  for (const FigureDefinition& definition : figure_definitions()) {
    if (definition.label == label) return std::string(definition.words);
  }
  ADD_FAILURE() << "no definition of " << label;
  return {};
}

// Each figure's words start with its unit.
TEST(FigureDefinitionsTest, EachFigureSaysItsUnitFirst) {
  const std::vector<std::pair<std::string_view, std::string_view>> units{
      {"Lots Included:", "Lots"},
      {"Head In:", "Head"},
      {"Head Sold:", "Head"},
      {"Purchase $/Head:", "$ a head"},
      {"Purchase $/CWT:", "$ a hundredweight"},
      {"Death %:", "Percent"},
      {"Purchase Wt./ Head:", "lb a head"},
      {"Realizer %:", "Percent"},
      {"Market Wt./ Head:", "lb a head"},
      {"Percent Choice:", "Percent"},
      {"Percent YG 4 & 5:", "Percent"},
      {"Percent Dress:", "Percent"},
      {"ADG (lbs/day):", "lb a head a day"},
      {"Feed $/CWT Gain:", "$ per 100 lb gained"},
      {"F:G (lbs.DM):", "lb of feed dry matter per lb of gain"},
      {"Total $/CWT Gain:", "$ per 100 lb gained"},
      {"Days Fed:", "Days"},
      {"Breakeven $/CWT:", "$ per 100 lb out"},
      {"DMI (lbs/day):", "lb of dry matter a head a day"},
      {"#2 Corn Equiv. (bu/hd):", "Bushels a head"},
      {"Vet-Med Cost/ Hd.-in:", "$ a head"},
      {"Tons Used", "Tons of 2000 lb"},
      {"Total Cost/ Hd.-in:", "$ a head"},
      {"$ per Ton", "$ a ton"},
      {"Total Income/ Hd.-in:", "$ a head"},
      {"Lbs./Lb.Gain:", "lb of the reference feed fed per lb of gain"},
      {"Return/ Hd.-in:", "$ a head"},
      {"Return on Investment(%):", "Percent"},
      {"Cost of Gain $/CWT:", "$ per 100 lb gained"},
      {"Breakeven incl. Purchase $/CWT:", "$ per 100 lb out"},
  };
  ASSERT_EQ(units.size(), figure_definitions().size());
  for (const auto& [label, unit] : units) {
    EXPECT_EQ(words_of(label).rfind(unit, 0), 0u) << label << ": " << words_of(label);
  }
}

// What the report's readers ask about: what head sold counts, why Total
// $/CWT Gain comes out negative, and what Breakeven leaves out.
TEST(FigureDefinitionsTest, TheSurprisingFiguresAreExplained) {
  const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> facts{
      {"Head Sold:", {"sold", "closeouts", "Dead and realized head are counted apart", "not from the market sales"}},
      {"Head In:", {"placed on feed", "dead and realized head included"}},
      {"Total $/CWT Gain:", {"(keep - purchase cost) / gain x 100", "takes the purchase cost", "negative",
                             "Cost of Gain $/CWT"}},
      {"Breakeven $/CWT:", {"leaves the cattle out", "purchase cost is not in it", "Breakeven incl. Purchase"}},
      {"Total Cost/ Hd.-in:", {"purchase cost", "keep"}},
      {"#2 Corn Equiv. (bu/hd):", {"56 lb a bushel", "12%"}},
  };
  for (const auto& [label, phrases] : facts) {
    const std::string words = words_of(label);
    for (std::string_view phrase : phrases) EXPECT_NE(words.find(phrase), std::string::npos) << label << ": " << phrase;
  }
  const std::string introduction(definitions_introduction());
  for (std::string_view phrase : {"\"Keep\" is what the lots cost besides the cattle", "CWT is a hundredweight, 100 lb",
                                  "a ton is 2000 lb", "pounds (lb)", "dollars ($)"}) {
    EXPECT_NE(introduction.find(phrase), std::string::npos) << phrase;
  }
}

// Each lot stands in one group: where a criterion keeps lots of another
// group too, the page says where they are.
TEST(FigureDefinitionsTest, TheGroupsSayWhereOverlappingChoicesPutTheirLots) {
  const std::string groups(definitions_of_groups());
  for (std::string_view phrase : {"bulls-only lots, which the Mixed criterion also keeps, are under Bulls",
                                  "which every Facility criterion keeps, are under \"(none)\""}) {
    EXPECT_NE(groups.find(phrase), std::string::npos) << phrase;
  }
}

// Each projected figure in words, with the assumptions it rests on; in
// text and JSON alike.
TEST(FigureDefinitionsTest, TheProjectionSaysWhatItAssumes) {
  const std::string projection(definitions_of_projection());
  for (std::string_view phrase : {"look-alike's own ADG", "no interest", "no shrink beyond the pay weight",
                                  "death loss comes off the head sold", "fewer than 5 look-alikes"}) {
    EXPECT_NE(projection.find(phrase), std::string::npos) << phrase;
  }
  const std::string text = definitions_text();
  const std::string json = definitions_json();
  EXPECT_NE(text.find(projection.substr(0, 40)), std::string::npos);
  for (std::string_view label : {"Breakeven $/CWT:", "Profit $/Hd.:", "Out Wt./ Head (lbs):", "Most to Pay $/CWT:",
                                 "Projected profit above 0:", "Grid:"}) {
    EXPECT_NE(text.find("\n" + std::string(label) + " "), std::string::npos) << label;
  }
  for (std::string_view id : {"breakeven", "profit_per_head", "out_weight", "days_fed", "most_to_pay"}) {
    EXPECT_NE(json.find("\"id\": \"" + std::string(id) + "\""), std::string::npos) << id;
  }
  EXPECT_NE(json.find("\"projection\": {"), std::string::npos);
}

// The words a manager does not know: the record layout's own.
TEST(FigureDefinitionsTest, NoWordsOfTheRecordLayout) {
  std::string page = definitions_text();
  for (std::string_view layout_word : {"lot record", "market record", "field", "count 1", "counts 1",
                                       "sold count", "lot cost total", "factor", "fraction"}) {
    EXPECT_EQ(page.find(layout_word), std::string::npos) << layout_word;
  }
}

}  // namespace
}  // namespace closeout
