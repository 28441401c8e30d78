#pragma once
// The reference reading: every lot reads the whole of each further file
// again, a record at a time.

#include "reading/directory_reader.h"

namespace closeout {

class RecordByRecordReader : public DirectoryReader {
 public:
  Status open_by_number(const FileSystem& fs, const std::filesystem::path& directory, std::string_view name,
                        std::size_t record_length, RecordFile* out) const override;
  Status visit_lots(const FileSystem& fs, const std::filesystem::path& directory, const RecordFile& lot_file,
                    const LotList& lots, const std::string& feed, LotRecordsVisitor* visitor) const override;
};

}  // namespace closeout
