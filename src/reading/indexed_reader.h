#pragma once
// The fast reading: the lot and facility files are held in memory, and each
// further file is read once, its records indexed by lot name, before the
// lots are visited. The visitor gets the calls of the record-by-record
// reading in the same order, failures included: a file that cannot be read
// fails the visit with the status the record-by-record reading meets first.

#include "reading/directory_reader.h"

namespace closeout {

class IndexedReader : public DirectoryReader {
 public:
  Status open_by_number(const FileSystem& fs, const std::filesystem::path& directory, std::string_view name,
                        std::size_t record_length, RecordFile* out) const override;
  Status visit_lots(const FileSystem& fs, const std::filesystem::path& directory, const RecordFile& lot_file,
                    const LotList& lots, const std::string& feed, LotRecordsVisitor* visitor) const override;
};

}  // namespace closeout
