/*
 * Records every included lot's records in shared lists and can replay one lot into a tally. For
 * each lot it stores the record, the reference factor, and the first position of that lot's
 * entries in each list; a lot's entries run up to the next lot's first positions, or to the list
 * ends for the last lot. begin_lot must therefore come before that lot's feed issues, treatments
 * and sales are added.
 */
#include "compile/lot_ledger.h"

namespace closeout {

void LotLedger::begin_lot(const LotRecord& lot, float reference_feed_factor) {
  lots_.push_back(
      Lot{lot, reference_feed_factor, feeds_.size(), whole_amounts_.size(), treatments_.size(), sales_.size()});
}

void LotLedger::truncate(std::size_t count) {
  if (count >= lots_.size()) return;
  // The first dropped lot's start positions are exactly where the lists must be cut to forget it
  // and every later lot.
  const Lot& first_gone = lots_[count];
  feeds_.truncate(first_gone.first_feed);
  whole_amounts_.resize(first_gone.first_whole_amount);
  treatments_.truncate(first_gone.first_treatment);
  sales_.truncate(first_gone.first_sale);
  lots_.truncate(count);
}

void LotLedger::add_lot_to(std::size_t index, Tally* tally) const {
  const Lot& lot = lots_[index];
  // The last lot has no successor to mark its end, so its entries run to the ends of the lists.
  const bool last = index + 1 == lots_.size();
  const std::size_t feeds_end = last ? feeds_.size() : lots_[index + 1].first_feed;
  const std::size_t treatments_end = last ? treatments_.size() : lots_[index + 1].first_treatment;
  const std::size_t sales_end = last ? sales_.size() : lots_[index + 1].first_sale;

  tally_lot(lot.record, lot.reference_feed_factor, tally);
  // Unpacked amounts are read in the order they were packed, amount then cost for each issue, each
  // unpack that needs a whole amount taking the next one from the lot's first.
  std::size_t next_whole = lot.first_whole_amount;
  for (std::size_t i = lot.first_feed; i < feeds_end; ++i) {
    const double fed_amount = PackedAmounts::unpack(feeds_[i].fed_amount, whole_amounts_, &next_whole);
    const double fed_cost = PackedAmounts::unpack(feeds_[i].fed_cost, whole_amounts_, &next_whole);
    // Feed issues and sales are renumbered from 1 within the lot.
    tally_feed_issue(FeedIssue{i - lot.first_feed + 1, fed_amount, fed_cost}, tally);
  }
  for (std::size_t i = lot.first_treatment; i < treatments_end; ++i) tally_treatment(treatments_[i], tally);
  for (std::size_t i = lot.first_sale; i < sales_end; ++i) {
    tally_sale(Sale{i - lot.first_sale + 1, sales_[i]}, tally);
  }
}

}  // namespace closeout
