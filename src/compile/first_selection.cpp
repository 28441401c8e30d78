/*
 * Rebuilds the lot list from scratch: one slot per whole lot record (slot 0 unused), and a lot's
 * name fills its slot only if its start year is in range and its closing sum is zero.
 */
#include "compile/first_selection.h"

#include "compile/checked_sum.h"
#include "compile/lot_classification.h"
#include "reading/data_files.h"
#include "records/lot_record.h"

namespace closeout {

Status first_selection(const RecordFile& lot_file, const YearRange& years, LotList* lots) {
  std::uint64_t last = lot_file.whole_records();
  lots->slots.assign(last + 1, std::string());
  lots->included = 0;
  for (std::uint64_t r = 1; r <= last; ++r) {
    LotRecord lot;
    Status status = read_record(lot_file, r, &decode_lot, &lot);
    if (!status.ok()) return status;
    const std::string_view year = start_year(lot);
    // Summed in double in this order (first plus third, then second), then rounded to float, so
    // the zero test sees the rounded float value.
    double sum = (static_cast<double>(lot.closing_figure_1) + static_cast<double>(lot.closing_figure_3)) +
                 static_cast<double>(lot.closing_figure_2);
    float closing_sum = 0;
    if (!round_to_float(sum, &closing_sum)) {
      return Status::OutOfRange("lot record " + std::to_string(r) + " has closing figures out of range");
    }
    if (year >= years.start && year <= years.end && closing_sum == 0) {
      lots->slots[r] = lot.lot_name;
      ++lots->included;
    }
  }
  return Status::Ok();
}

}  // namespace closeout
