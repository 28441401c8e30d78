#pragma once
// How a run reads the files of a data directory, chosen once per run by its
// read strategy. Both readers give every visitor the same calls in the same
// order, and fail with the same Status at the same point.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "reading/lot_list.h"
#include "reading/lot_records.h"
#include "reading/read_strategy.h"
#include "records/file_system.h"
#include "records/record_file.h"
#include "records/status.h"

namespace closeout {

class DirectoryReader {
 public:
  virtual ~DirectoryReader() = default;

  // Opens the lot or the facility file, whose records the selection and the
  // filters read by number, maybe many times. A missing file reads as empty.
  virtual Status open_by_number(const FileSystem& fs, const std::filesystem::path& directory,
                                std::string_view name, std::size_t record_length, RecordFile* out) const = 0;

  // Opens the feed file (only when `feed` is not empty), then the vet,
  // medicine and market files, then visits every included lot in slot
  // order: its lot record, its feed issues whose feed name, trimmed and
  // lower-cased, is `feed`, its vet and medicine treatments and its sales.
  // Records belong to a lot by their trimmed lot name.
  virtual Status visit_lots(const FileSystem& fs, const std::filesystem::path& directory,
                            const RecordFile& lot_file, const LotList& lots, const std::string& feed,
                            LotRecordsVisitor* visitor) const = 0;
};

std::unique_ptr<DirectoryReader> make_directory_reader(ReadStrategy strategy);

}  // namespace closeout
