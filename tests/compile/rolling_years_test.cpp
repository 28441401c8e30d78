// The five years before each year, pooled: which years each pools (gaps in
// the years and fewer years at the start), totals added each in its own
// kind, and figures of the pooled totals rather than an average of the
// years' figures. Worked by hand.

#include "compile/rolling_years.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "compile/group_figures.h"

namespace closeout {
namespace {

BreakdownGroup year(const std::string& key, std::int64_t head_in, float gain, std::int64_t head_days,
                    float head_sold) {
  BreakdownGroup group;
  group.key = key;
  group.tally.totals.lots_included = 1;
  group.tally.totals.head_in = head_in;
  group.tally.totals.gain = gain;
  group.tally.totals.head_days = head_days;
  group.tally.totals.head_sold = head_sold;
  group.figures = group_figures(group.tally, 0.12);
  return group;
}

TEST(RollingYearsTest, EachYearPoolsTheFiveBeforeIt) {
  // ADG: 2001 2.0, 2002 3.0, 2004 1.0, 2007 4.0, 2008 0.5.
  const std::vector<BreakdownGroup> groups{
      year("2001", 10, 200, 100, 16777216), year("2002", 20, 300, 100, 1), year("2004", 30, 200, 200, 2),
      year("2007", 40, 800, 200, 3),        year("2008", 50, 100, 200, 4)};
  const std::vector<RollingYears> rolling = five_years_before(groups, 0.12);
  ASSERT_EQ(rolling.size(), 5u);
  struct Expected {
    int years;
    std::int64_t lots, head_in, head_days;
    float gain, head_sold;
    double adg;  // NAN: not available
  };
  const Expected expected[] = {
      {0, 0, 0, 0, 0, 0, NAN},                      // 2001: nothing before it
      {1, 1, 10, 100, 200, 16777216, 2.0},          // 2002: 2001
      // 2004: 2001 and 2002 (2003 has no lots); 16777216 + 1 is 16777216 in float.
      {3, 2, 30, 200, 500, 16777216, 2.5},
      {5, 2, 50, 300, 500, 3, 500.0 / 300},         // 2007: 2002 to 2006 -> 2002, 2004 (not 2.0, their mean)
      {5, 2, 70, 400, 1000, 5, 2.5},                // 2008: 2003 to 2007 -> 2004, 2007
  };
  for (std::size_t i = 0; i < rolling.size(); ++i) {
    const Expected& e = expected[i];
    const RunTotals& t = rolling[i].tally.totals;
    SCOPED_TRACE(groups[i].key);
    EXPECT_EQ(rolling[i].years, e.years);
    EXPECT_EQ(t.lots_included, e.lots);
    EXPECT_EQ(t.head_in, e.head_in);
    EXPECT_EQ(t.head_days, e.head_days);
    EXPECT_EQ(t.gain, e.gain);
    EXPECT_EQ(t.head_sold, e.head_sold);
    EXPECT_FALSE(rolling[i].tally.out_of_range);
    const Figure adg = rolling[i].figures[FigureId::adg];
    EXPECT_EQ(adg.available, !std::isnan(e.adg));
    if (adg.available) {
      EXPECT_DOUBLE_EQ(adg.value, e.adg);
    }
  }
}

TEST(RollingYearsTest, APoolOutOfRangeShowsNoFigures) {
  std::vector<BreakdownGroup> groups{year("2010", std::numeric_limits<std::int64_t>::max(), 1, 1, 0),
                                     year("2011", 1, 1, 1, 0), year("2012", 1, 1, 1, 0)};
  const std::vector<RollingYears> rolling = five_years_before(groups, 0.12);
  EXPECT_FALSE(rolling[1].tally.out_of_range);
  EXPECT_TRUE(rolling[2].tally.out_of_range);  // max + 1 head in
  EXPECT_FALSE(rolling[2].figures[FigureId::adg].available);
  // A year group that was out of range makes the pools that hold it so.
  groups[1].tally.out_of_range = true;
  EXPECT_TRUE(five_years_before(groups, 0.12)[2].tally.out_of_range);
}

}  // namespace
}  // namespace closeout
