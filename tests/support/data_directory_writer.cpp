/*
 * Builds a test's data directory on disk: it creates the directory, then writes each record list
 * to its file under the shared file-name constants, but only when the list has records. The
 * operator file is written only when the optional holds a value, as a one-record list. The builder
 * helpers set just the fields a test needs and leave the rest as the record types default them.
 */
#include "support/data_directory_writer.h"

#include "records/data_path.h"
#include "tools/record_writer/record_writer.h"

namespace closeout::test_support {
namespace {

// Skipping empty lists is what lets a test leave any file missing, so a test can check how a
// missing file is handled as well as what a file holds.
template <typename Record>
void write_if_any(const std::filesystem::path& file, const std::vector<Record>& records) {
  if (!records.empty()) record_writer::write_records(file, records);
}

}  // namespace

void write_data_directory(const std::filesystem::path& directory, const DataDirectoryFiles& files) {
  // The directory must exist before any file is written into it; create_directories does nothing
  // when it already exists.
  std::filesystem::create_directories(directory);
  write_if_any(directory / kLotFileName, files.lots);
  write_if_any(directory / kFacilityFileName, files.facilities);
  write_if_any(directory / kRationFileName, files.rations);
  write_if_any(directory / kFeedFileName, files.feeds);
  write_if_any(directory / kVetFileName, files.vet);
  write_if_any(directory / kMedicineFileName, files.medicine);
  write_if_any(directory / kMarketFileName, files.market);
  // An empty optional means no operator file at all, just as an empty list means no file.
  if (files.operator_record) {
    record_writer::write_records(directory / kOperatorFileName, std::vector<OperatorRecord>{*files.operator_record});
  }
}

LotRecord closed_lot(const std::string& name, const std::string& start_date) {
  LotRecord lot;
  lot.lot_name = name;
  lot.start_date = start_date;
  // head_in and steer_count are both 100, so every head in the lot is a steer.
  lot.head_in = 100;
  lot.steer_count = 100;
  lot.breed_factor = 1;
  lot.age_code.assign(1, 'y');  // (not = "y": a false -Wrestrict of g++ 12)
  return lot;
}

MarketRecord sale(const std::string& lot_name, float head, float weight) {
  MarketRecord market;
  market.lot_name = lot_name;
  // All head go in slot 0, which is the header's "sale head count 1".
  market.sale_head_count[0] = head;
  market.sale_weight_per_head = weight;
  return market;
}

FeedRecord feed_issue(const std::string& feed, const std::string& lot_name, const std::string& amount,
                      const std::string& cost) {
  FeedRecord record;
  record.feed_name = feed;
  record.lot_name = lot_name;
  record.fed_amount = amount;
  record.fed_cost = cost;
  return record;
}

TreatmentRecord treatment(const std::string& lot_name, double dollars) {
  TreatmentRecord record;
  record.lot_name = lot_name;
  // The amount goes through record_writer::dollars to get the form treatment_cost holds.
  record.treatment_cost = record_writer::dollars(dollars);
  return record;
}

}  // namespace closeout::test_support
