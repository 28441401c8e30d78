#pragma once
// Adds the included lots of one directory, with their feed, vet, medicine
// and market records, to the run totals. This is the record-by-record
// reference: every lot reads the whole of each further file again.

#include <filesystem>
#include <string>

#include "compile/lot_list.h"
#include "compile/run_totals.h"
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

}  // namespace closeout
