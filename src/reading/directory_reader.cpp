/*
 * Picks the reader for a run's read strategy: record_by_record gets its own reader, and any other
 * value gets the indexed one.
 */
#include "reading/directory_reader.h"

#include "reading/indexed_reader.h"
#include "reading/record_by_record_reader.h"

namespace closeout {

std::unique_ptr<DirectoryReader> make_directory_reader(ReadStrategy strategy) {
  if (strategy == ReadStrategy::record_by_record) return std::make_unique<RecordByRecordReader>();
  return std::make_unique<IndexedReader>();
}

}  // namespace closeout
