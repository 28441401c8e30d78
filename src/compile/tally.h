#pragma once
// The totals of one part of a run, a group of lots or a single lot: the
// run's own additions of that part's records, in the run's order. A fault
// does not stop the run (the run totals decide that); it marks the part out
// of range, and every figure of the part shows "n/a".

#include <cstdint>

#include "compile/feed_issue_addition.h"
#include "compile/run_totals.h"
#include "reading/lot_records.h"
#include "records/lot_record.h"

namespace closeout {

struct Tally {
  RunTotals totals;
  bool out_of_range = false;
};

// A lot joins the part: its lot fields are added, and its feed issues are
// then weighed with `reference_feed_factor`, the run's factor as it stands
// when the lot is added. Counts the lot in lots_included.
void tally_lot(const LotRecord& lot, float reference_feed_factor, Tally* tally);
inline void tally_feed_issue(const FeedIssue& issue, Tally* tally) {
  if (!tally->out_of_range) tally->out_of_range = !add_feed_amounts(issue.fed_amount, issue.fed_cost, &tally->totals);
}
void tally_treatment(std::int64_t treatment_cost, Tally* tally);
void tally_sale(const Sale& sale, Tally* tally);

}  // namespace closeout
