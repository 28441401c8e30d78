/*
 * Tests that a LotNameIndex puts lots whose names trim to the same text into one group, and that
 * find trims a record's name and returns that group, or nullopt where no lot's name matches
 * exactly.
 */
#include "reading/lot_name_index.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace closeout {
namespace {

// Slot 0 is never used; an empty slot is an excluded lot.
LotList lot_list(const std::vector<std::string>& slots) {
  LotList lots;
  // The padding slot makes lot k sit at slot k, as group_of_slot(k) expects.
  lots.slots.push_back("");
  for (const std::string& slot : slots) {
    lots.slots.push_back(slot);
    // Only non-empty slots count as included.
    lots.included += slot.empty() ? 0 : 1;
  }
  return lots;
}

TEST(LotNameIndexTest, LotsOfOneTrimmedNameShareAGroup) {
  const LotNameIndex names(lot_list({"A1          ", "", "B 7         ", "A1          ", "            ",
                                     "A NAME LONGER THAN SIXTEEN", "  A1"}));
  // Slots 1, 4 and 7 trim to "A1"; slot 2 is empty, so excluded and in no group; slot 5, all
  // spaces, is an included blank name.
  EXPECT_EQ(names.groups(), 4u);  // "A1", "B 7", the blank name, the long name
  EXPECT_EQ(names.group_of_slot(1), names.group_of_slot(4));
  EXPECT_EQ(names.group_of_slot(1), names.group_of_slot(7));
  EXPECT_NE(names.group_of_slot(1), names.group_of_slot(3));
  // The blank name and the long name each form their own group.
  EXPECT_NE(names.group_of_slot(5), names.group_of_slot(6));
}

TEST(LotNameIndexTest, FindsRecordNamesTrimmedAndExactly) {
  const LotNameIndex names(lot_list({"A1          ", "B 7         ", "            ", "A NAME LONGER THAN SIXTEEN",
                                     "SIXTEEN BYTES OK"}));
  struct Case {
    std::string stored;
    std::optional<std::uint32_t> group;
  };
  const std::vector<Case> cases = {
      {"A1             ", names.group_of_slot(1)},
      {"   A1", names.group_of_slot(1)},
      {"a1", std::nullopt},  // case counts
      {"A1X", std::nullopt},
      {"A", std::nullopt},
      {"B 7", names.group_of_slot(2)},
      {"B  7", std::nullopt},
      {"               ", names.group_of_slot(3)},  // blank matches blank
      {"", names.group_of_slot(3)},
      {" A NAME LONGER THAN SIXTEEN ", names.group_of_slot(4)},
      {"A NAME LONGER THAN SIXTEE", std::nullopt},
      {"SIXTEEN BYTES OK", names.group_of_slot(5)},
      {"SIXTEEN BYTES O", std::nullopt},
      {std::string("A1\0", 3), std::nullopt},  // a zero byte is a character, not padding
  };
  for (const Case& c : cases) EXPECT_EQ(names.find(c.stored), c.group) << '"' << c.stored << '"';
}

}  // namespace
}  // namespace closeout
