// The thirds' record of every lot: feed amounts packed into 32 bits come
// back bit for bit, values that do not pack are kept whole, and a group
// formed from the ledger adds exactly what the run added.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "compile/lot_ledger.h"
#include "compile/packed_amount.h"
#include "support/data_directory_writer.h"
#include "support/run_totals_bits.h"

namespace closeout {
namespace {

std::uint64_t bits(double value) {
  std::uint64_t b;
  std::memcpy(&b, &value, sizeof b);
  return b;
}

TEST(PackedAmountsTest, EveryValueComesBackBitForBit) {
  struct Case {
    double value;
    bool packs;
  };
  const std::vector<Case> cases{
      {0, true},           {-125.9, true},     {-360.28, true},   {-2806, true},       {0.001, true},
      {-12345.678, true},  {0.000001, true},   {268435455, true},  // the most digits that fit
      {268435456, false},  {-268435456, false},                      // one more
      {0.1 + 0.2, false},  {1.0 / 3, false},   {-0.0, false},     {1e300, false},      {-1e-300, false},
      {0.0000001, false},  {std::numeric_limits<double>::infinity(), false},
  };
  std::vector<double> whole;
  std::vector<std::uint32_t> packed;
  for (const Case& c : cases) {
    const std::size_t before = whole.size();
    packed.push_back(PackedAmounts::pack(c.value, &whole));
    EXPECT_EQ(whole.size() == before, c.packs) << c.value;
  }
  std::size_t next_whole = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(bits(PackedAmounts::unpack(packed[i], whole, &next_whole)), bits(cases[i].value)) << cases[i].value;
  }
  EXPECT_EQ(next_whole, whole.size());
  // Not a number is kept whole too, and stays one.
  const std::uint32_t nan = PackedAmounts::pack(std::nan(""), &whole);
  EXPECT_TRUE(std::isnan(PackedAmounts::unpack(nan, whole, &next_whole)));
}

TEST(LotLedgerTest, AGroupAddsWhatTheRunAddedAcrossChunksAndAfterATruncation) {
  // Lots of more feed issues than a chunk holds, with amounts that pack and
  // amounts that do not, in turn.
  LotLedger ledger;
  std::vector<Tally> direct(3);
  const auto add_lot = [&](std::size_t n, std::size_t issues, double step) {
    const LotRecord lot = test_support::closed_lot("L" + std::to_string(n));
    ledger.begin_lot(lot, 1.5f);
    tally_lot(lot, 1.5f, &direct[n]);
    for (std::size_t k = 1; k <= issues; ++k) {
      const FeedIssue issue{k, -(static_cast<double>(k % 977) + step), -(static_cast<double>(k % 89) * 1.01 + step)};
      ledger.add_feed_issue(issue);
      tally_feed_issue(issue, &direct[n]);
    }
    ledger.add_treatment(12345);
    tally_treatment(12345, &direct[n]);
  };
  add_lot(0, 70000, 0.25);
  add_lot(1, 5000, 1.0 / 7);
  ledger.truncate(1);  // the second lot's directory failed
  direct[1] = Tally{};
  add_lot(1, 3000, 0.1);
  add_lot(2, 0, 0);
  ASSERT_EQ(ledger.lot_count(), 3u);
  for (std::size_t n = 0; n < 3; ++n) {
    Tally replayed;
    ledger.add_lot_to(n, &replayed);
    EXPECT_EQ(test_support::totals_bits(replayed.totals), test_support::totals_bits(direct[n].totals)) << n;
  }
}

}  // namespace
}  // namespace closeout
