#pragma once
// The records of one included lot as a directory's reader hands them over:
// its lot record, then its issues of the reference feed, its vet and
// medicine treatments and its sales, each in file order. What is done with
// them (adding them up) is the visitor's business.

#include <cstdint>

#include "records/lot_record.h"
#include "records/market_record.h"
#include "records/status.h"

namespace closeout {

// Feed record k of a lot: its fed amount and cost read as numbers.
struct FeedIssue {
  std::uint64_t k = 0;
  double fed_amount = 0;
  double fed_cost = 0;
};

// Market record k of a lot.
struct Sale {
  std::uint64_t k = 0;
  MarketRecord record;
};

// A failing Status from any call ends the visit with that Status.
class LotRecordsVisitor {
 public:
  virtual ~LotRecordsVisitor() = default;
  virtual Status lot(const LotRecord& lot) = 0;
  virtual Status feed_issue(const FeedIssue& issue) = 0;
  virtual Status treatment(std::int64_t treatment_cost) = 0;
  virtual Status sale(const Sale& sale) = 0;
  // Called by the accumulation once the last lot's records are in.
  virtual Status last_lot_done() { return Status::Ok(); }
  // Lots the visitor was handed but left out of the totals: the included
  // count leaves them out too.
  virtual std::int64_t lots_left_out() const { return 0; }
};

}  // namespace closeout
