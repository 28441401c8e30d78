/*
 * Gives the hand-worked example both as run totals and as one closed lot. The totals store
 * purchase cost in ten-thousandths of a dollar (50,000 × 10,000), while the lot takes it through
 * record_writer::dollars.
 */
#include "support/worked_example.h"

#include "support/data_directory_writer.h"
#include "tools/record_writer/record_writer.h"

namespace closeout::test_support {

RunTotals worked_example_totals() {
  RunTotals t;
  t.head_in = 100;
  t.purchase_cost = 50000LL * 10000;
  t.purchase_weight = 60000;
  t.head_days = 15000;
  t.gain = 36000;
  t.feed_dry_matter = 216000;
  return t;
}

LotRecord worked_example_lot(const std::string& name) {
  LotRecord lot = closed_lot(name);
  lot.head_in = 100;
  lot.purchase_cost = record_writer::dollars(50000);
  lot.purchase_weight = 60000;
  lot.head_days = 15000;
  lot.gain = 36000;
  lot.feed_dry_matter = 216000;
  return lot;
}

}  // namespace closeout::test_support
