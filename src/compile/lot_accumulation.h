#pragma once
// Adds the included lots of one directory, with their feed, vet, medicine
// and market records, to the run totals. Each addition keeps the numeric
// kind of its total and fails with OutOfRange on an arithmetic fault.

#include <cstdint>
#include <filesystem>
#include <string>

#include "compile/feed_issue_addition.h"
#include "compile/run_totals.h"
#include "reading/directory_reader.h"
#include "reading/lot_list.h"
#include "records/file_system.h"
#include "records/lot_record.h"
#include "records/market_record.h"
#include "records/record_file.h"
#include "records/status.h"

namespace closeout {

struct AccumulationInput {
  const FileSystem* fs = nullptr;
  std::filesystem::path directory;   // where the ration, feed, vet, medicine and market files are
  const RecordFile* lot_file = nullptr;
  const LotList* lots = nullptr;
  std::string reference_feed;        // trimmed, lower case (Windows-1252); blank for none
};

// Adds the directory's contribution, lots included last; *feed_found tells
// whether its ration file names the reference feed. On a failure (a file
// that cannot be read: IoError; an arithmetic fault: OutOfRange) the totals
// hold part of the directory and must be discarded by the caller. `adder`
// adds each lot's records to *totals (and maybe elsewhere too); without one,
// they are added to *totals alone.
Status accumulate_directory(const DirectoryReader& reader, const AccumulationInput& input, RunTotals* totals,
                            bool* feed_found, LotRecordsVisitor* adder = nullptr);

// The steps of the accumulation.
// feed: the reference feed, trimmed and lower-cased. Replaces the factor
// with that of the first ration record of that name, and sets *found.
Status find_pound_factor(const FileSystem& fs, const std::filesystem::path& directory, const std::string& feed,
                         RunTotals* totals, bool* found);
Status add_lot_fields(const LotRecord& lot, RunTotals* totals);
// Feed record k of the lot: its fed amount and cost read as numbers.
Status add_feed_issue(double fed_amount, double fed_cost, std::uint64_t k, RunTotals* totals);
// The fault of feed record k: OutOfRange.
Status feed_issue_fault(std::uint64_t k);
Status add_treatment(std::int64_t treatment_cost, RunTotals* totals);
// Market record k of the lot.
Status add_sale(const MarketRecord& sale, std::uint64_t k, RunTotals* totals);
// The directory's included count, once its lots are all added.
Status add_lots_included(std::int64_t included, RunTotals* totals);

}  // namespace closeout
