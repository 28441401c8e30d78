#pragma once
// Adds the included lots of one directory, with their feed, vet, medicine
// and market records, to the run totals. This is the record-by-record
// reference: every lot reads the whole of each further file again.

#include <cstdint>
#include <filesystem>
#include <string>

#include "compile/lot_list.h"
#include "compile/run_totals.h"
#include "records/lot_record.h"
#include "records/market_record.h"
#include "records/file_system.h"
#include "records/record_file.h"
#include "records/status.h"

namespace closeout {

struct AccumulationInput {
  const FileSystem* fs = nullptr;
  std::filesystem::path directory;   // where the ration, feed, vet, medicine and market files are
  const RecordFile* lot_file = nullptr;
  const LotList* lots = nullptr;
  std::string reference_feed;        // Combo1(5) as typed (UTF-8); blank for none
};

// Adds the directory's contribution, lots included last. On a failure
// (a file that cannot be read: IoError; an arithmetic fault: OutOfRange) the
// totals hold part of the directory and must be discarded by the caller.
Status accumulate_directory(const AccumulationInput& input, RunTotals* totals);

// The steps of the accumulation, shared with the indexed one so that both add
// exactly alike. Each fails with OutOfRange on an arithmetic fault.
// feed: the reference feed, trimmed and lower-cased. Replaces the factor
// with that of the first ration record of that name.
Status find_pound_factor(const AccumulationInput& input, const std::string& feed, RunTotals* totals);
Status add_lot_fields(const LotRecord& lot, RunTotals* totals);
// Feed record k of the lot: its fed amount and cost read as numbers.
Status add_feed_issue(double fed_amount, double fed_cost, std::uint64_t k, RunTotals* totals);
Status add_treatment(std::int64_t treatment_cost, RunTotals* totals);
// Market record k of the lot.
Status add_sale(const MarketRecord& sale, std::uint64_t k, RunTotals* totals);
// The directory's included count, once its lots are all added.
Status add_lots_included(std::int64_t included, RunTotals* totals);

}  // namespace closeout
