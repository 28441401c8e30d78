/*
 * Reads a directory the reference way: visit_lots opens the feed file (only when a feed is named),
 * then the vet, medicine and market files, and for each included slot reads its lot record and
 * scans every record of each file in order, handing matches to the visitor. The first failing read
 * or visitor call ends the visit with its status, so each lot's calls come as lot, feed issues,
 * vet and medicine treatments, then sales.
 */
#include "reading/record_by_record_reader.h"

#include "reading/data_files.h"
#include "records/feed_record.h"
#include "records/number_text.h"
#include "records/text.h"
#include "records/treatment_record.h"

namespace closeout {
namespace {

Status visit_feed_issues(const RecordFile& feeds, const std::string& feed, std::string_view lot_name,
                         LotRecordsVisitor* visitor) {
  for (std::uint64_t k = 1; k <= feeds.whole_records(); ++k) {
    FeedRecord record;
    Status status = read_record(feeds, k, &decode_feed, &record);
    if (!status.ok()) return status;
    // A feed record matches only when its folded feed name equals feed as passed and its trimmed
    // lot name equals the lot's, so feed matches only in the form folded produces.
    if (folded(record.feed_name) != feed || trim_spaces(record.lot_name) != lot_name) continue;
    status = visitor->feed_issue(
        FeedIssue{k, number_from_text(record.fed_amount), number_from_text(record.fed_cost)});
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

Status visit_treatments(const RecordFile& treatments, std::string_view lot_name, LotRecordsVisitor* visitor) {
  for (std::uint64_t k = 1; k <= treatments.whole_records(); ++k) {
    TreatmentRecord record;
    Status status = read_record(treatments, k, &decode_treatment, &record);
    if (!status.ok()) return status;
    // Lot names compare trimmed on both sides, so stored padding does not matter, and every lot
    // sharing a name is handed every treatment of that name.
    if (trim_spaces(record.lot_name) != lot_name) continue;
    status = visitor->treatment(record.treatment_cost);
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

Status visit_sales(const RecordFile& market, std::string_view lot_name, LotRecordsVisitor* visitor) {
  for (std::uint64_t k = 1; k <= market.whole_records(); ++k) {
    Sale sale{k, {}};
    Status status = read_record(market, k, &decode_market, &sale.record);
    if (!status.ok()) return status;
    if (trim_spaces(sale.record.lot_name) != lot_name) continue;
    status = visitor->sale(sale);
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

}  // namespace

Status RecordByRecordReader::open_by_number(const FileSystem& fs, const std::filesystem::path& directory,
                                            std::string_view name, std::size_t record_length,
                                            RecordFile* out) const {
  return open_data_file(fs, directory, name, record_length, out);
}

Status RecordByRecordReader::visit_lots(const FileSystem& fs, const std::filesystem::path& directory,
                                        const RecordFile& lot_file, const LotList& lots, const std::string& feed,
                                        LotRecordsVisitor* visitor) const {
  RecordFile feeds;
  RecordFile vet;
  RecordFile medicine;
  RecordFile market;
  Status status;
  // Without a feed the feed file is not opened and no feed issues are visited; each later open
  // runs only while the status is ok, so the first failing open is what is returned.
  if (!feed.empty()) status = open_data_file(fs, directory, kFeedFileName, kFeedRecordLength, &feeds);
  if (status.ok()) status = open_data_file(fs, directory, kVetFileName, kTreatmentRecordLength, &vet);
  if (status.ok()) status = open_data_file(fs, directory, kMedicineFileName, kTreatmentRecordLength, &medicine);
  if (status.ok()) status = open_data_file(fs, directory, kMarketFileName, kMarketRecordLength, &market);
  if (!status.ok()) return status;

  for (std::size_t r = 1; r < lots.slots.size(); ++r) {
    if (lots.slots[r].empty()) continue;
    std::string_view lot_name = trim_spaces(lots.slots[r]);
    LotRecord lot;
    // Slot r belongs to lot record r, so the slot number is the record number read from the lot
    // file.
    status = read_record(lot_file, r, &decode_lot, &lot);
    if (status.ok()) status = visitor->lot(lot);
    if (status.ok() && !feed.empty()) status = visit_feed_issues(feeds, feed, lot_name, visitor);
    if (status.ok()) status = visit_treatments(vet, lot_name, visitor);
    if (status.ok()) status = visit_treatments(medicine, lot_name, visitor);
    if (status.ok()) status = visit_sales(market, lot_name, visitor);
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

}  // namespace closeout
