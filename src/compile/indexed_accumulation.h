#pragma once
// The accumulation of a directory with one read of each further file. The
// feed, vet, medicine and market records are indexed by trimmed lot name,
// then every included lot adds its own records in file order, lots in slot
// order: the additions of the record-by-record accumulation, in the same
// order, so every float total comes out bit for bit the same.

#include "compile/lot_accumulation.h"

namespace closeout {

// Same contract as accumulate_directory, failures included: a file that
// cannot be read fails the directory with the status the record-by-record
// reading meets first, an arithmetic fault with the same OutOfRange.
Status accumulate_directory_indexed(const AccumulationInput& input, RunTotals* totals);

}  // namespace closeout
