#pragma once
// How a compile run reads a directory's files. Both give the same report,
// bit for bit; the record-by-record reading is kept as the reference that
// the indexed one is tested against.

namespace closeout {

enum class ReadStrategy {
  // Each file is read once: the lot and facility files into memory, the feed,
  // vet, medicine and market files in large reads, their records indexed by
  // lot name.
  indexed,
  // Record by record: every filter pass reads each included lot again, and
  // every lot reads the whole feed, vet, medicine and market files again.
  record_by_record,
};

}  // namespace closeout
