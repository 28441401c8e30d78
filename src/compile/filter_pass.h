#pragma once
// One pass over a directory's lot list: every included lot's record is read
// again by its number and the test decides whether it stays. Excluded slots
// are passed over without a read.

#include "reading/data_files.h"
#include "reading/lot_list.h"
#include "records/lot_record.h"
#include "records/record_file.h"
#include "records/status.h"

namespace closeout {

// Test: Status(const LotRecord&, bool* keep). A failing Status ends the pass.
template <typename Test>
Status filter_pass(const RecordFile& lot_file, LotList* lots, Test test) {
  for (std::size_t r = 1; r < lots->slots.size(); ++r) {
    if (lots->slots[r].empty()) continue;
    LotRecord lot;
    Status status = read_record(lot_file, r, &decode_lot, &lot);
    if (!status.ok()) return status;
    bool keep = true;
    status = test(lot, &keep);
    if (!status.ok()) return status;
    if (!keep) lots->exclude(r);
  }
  return Status::Ok();
}

}  // namespace closeout
