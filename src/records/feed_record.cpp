/*
 * Copies the four text fields of a feed record into a FeedRecord, at the offsets and lengths the
 * header's field constants give.
 */
#include "records/feed_record.h"

namespace closeout {

FeedRecord decode_feed(const ByteView& record) {
  FeedRecord feed;
  feed.feed_name = record.text(kFeedNameField);
  feed.fed_amount = record.text(kFedAmountField);
  feed.fed_cost = record.text(kFedCostField);
  feed.lot_name = record.text(kFeedLotNameField);
  return feed;
}

}  // namespace closeout
