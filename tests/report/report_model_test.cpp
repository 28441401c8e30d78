/*
 * Checks item_text, which turns a report item's number or figure into the text the layout places,
 * with an optional decimal separator.
 */
#include "report/report_model.h"

#include <gtest/gtest.h>

namespace closeout {
namespace {

TEST(ValueItemTextTest, SpaceForThePlusSignAndOneAfter) {
  ReportItem whole;
  whole.kind = ReportItem::Kind::value;
  // Whole numbers get a leading space where a minus would go and one trailing space; a negative
  // number uses the minus in that place.
  whole.whole_number = true;
  whole.number = 250;
  EXPECT_EQ(item_text(whole), " 250 ");
  whole.number = 3;
  EXPECT_EQ(item_text(whole), " 3 ");
  whole.number = -4;
  EXPECT_EQ(item_text(whole), "-4 ");

  ReportItem single;
  single.kind = ReportItem::Kind::value;
  single.single_precision = true;
  single.number = static_cast<double>(247.5f);
  EXPECT_EQ(item_text(single), " 247.5 ");
  EXPECT_EQ(item_text(single, ','), " 247,5 ");
  // single_precision prints the float's shortest form, so 0.1f gives .1, without the double's long
  // digits and with no zero before the point.
  single.number = static_cast<double>(0.1f);  // 0.100000001490116 as a double
  EXPECT_EQ(item_text(single), " .1 ");
}

TEST(FigureItemTextTest, PatternOrNotAvailable) {
  ReportItem figure;
  figure.kind = ReportItem::Kind::figure;
  figure.figure.value = 83.3333;
  figure.figure.id = FigureId::purchase_per_cwt;  // two decimals
  figure.figure.available = true;
  EXPECT_EQ(item_text(figure), "83.33");
  EXPECT_EQ(item_text(figure, ','), "83,33");
  figure.figure.available = false;
  EXPECT_EQ(item_text(figure), "n/a");
}

}  // namespace
}  // namespace closeout
