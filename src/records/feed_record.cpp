#include "records/feed_record.h"

namespace closeout {

FeedRecord decode_feed(const ByteView& record) {
  FeedRecord feed;
  feed.feed_name = record.text(4, 12);
  feed.fed_amount = record.text(51, 15);
  feed.fed_cost = record.text(66, 15);
  feed.lot_name = record.text(81, 15);
  return feed;
}

}  // namespace closeout
