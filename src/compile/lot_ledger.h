#pragma once
// The records each included lot added, kept in adding order, for the groups
// that can only be formed once every lot is in (the thirds, ranked by each
// lot's own figures): a group's totals then add its lots' records exactly
// as the run added them, the reference feed factor as it stood for each lot.
// Kept only when such a group is asked for: it holds every feed issue, so
// their amounts are packed and every list grows in chunks.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compile/chunked_list.h"
#include "compile/packed_amount.h"
#include "compile/tally.h"
#include "reading/lot_records.h"
#include "records/lot_record.h"
#include "records/market_record.h"

namespace closeout {

class LotLedger {
 public:
  void begin_lot(const LotRecord& lot, float reference_feed_factor);
  void add_feed_issue(const FeedIssue& issue) {
    feeds_.push_back(FeedAmounts{PackedAmounts::pack(issue.fed_amount, &whole_amounts_),
                                 PackedAmounts::pack(issue.fed_cost, &whole_amounts_)});
  }
  void add_treatment(std::int64_t treatment_cost) { treatments_.push_back(treatment_cost); }
  void add_sale(const Sale& sale) { sales_.push_back(sale.record); }

  std::size_t lot_count() const { return lots_.size(); }
  // Forgets lot `count` and every lot after it.
  void truncate(std::size_t count);

  // Adds the records of lot `index` (from 0, in adding order) to *tally.
  void add_lot_to(std::size_t index, Tally* tally) const;

 private:
  struct FeedAmounts {
    std::uint32_t fed_amount;  // packed
    std::uint32_t fed_cost;
  };
  struct Lot {
    LotRecord record;
    float reference_feed_factor;
    std::size_t first_feed, first_whole_amount, first_treatment, first_sale;
  };
  ChunkedList<Lot, 1024> lots_;
  ChunkedList<FeedAmounts> feeds_;
  std::vector<double> whole_amounts_;  // the amounts not packed, in order
  ChunkedList<std::int64_t> treatments_;
  ChunkedList<MarketRecord> sales_;
};

}  // namespace closeout
