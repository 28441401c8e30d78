#include "compile/indexed_accumulation.h"

#include <optional>
#include <span>
#include <string_view>

#include "compile/criteria_text.h"
#include "compile/data_files.h"
#include "compile/fast_number_text.h"
#include "compile/grouped_records.h"
#include "compile/lot_name_index.h"
#include "compile/record_scan.h"
#include "records/byte_view.h"
#include "records/feed_record.h"
#include "records/lot_record.h"
#include "records/market_record.h"
#include "records/text.h"
#include "records/treatment_record.h"

namespace closeout {
namespace {

// A text field of a record without building a string: the bytes themselves,
// or, where the record ends early, a copy filled up with spaces as ByteView
// reads it.
class TextField {
 public:
  TextField(std::span<const std::uint8_t> record, std::size_t offset, std::size_t width) {
    if (offset + width <= record.size()) {
      text_ = std::string_view(reinterpret_cast<const char*>(record.data() + offset), width);
    } else {
      copy_ = ByteView(record).text(offset, width);
      text_ = copy_;
    }
  }
  std::string_view text() const { return text_; }

 private:
  std::string copy_;
  std::string_view text_;
};

struct FeedIssue {
  std::uint64_t k = 0;  // record number, for the message of a fault
  double fed_amount = 0;
  double fed_cost = 0;
};

struct Sale {
  std::uint64_t k = 0;
  MarketRecord record;
};

// The records of one file that belong to included lots, by group, and what
// stopped its reading: reading record by record meets that failure while the
// first lot looks through the file, after that lot's earlier records.
template <typename Record>
struct IndexedFile {
  GroupedRecords<Record> records;
  Status failure;
};

// A record kept for the group of its lot, or none.
template <typename Record>
using Kept = std::optional<std::pair<std::uint32_t, Record>>;

// Scans the file once, keeping what `keep` makes of each record:
// keep(k, bytes) -> Kept<Record>.
template <typename Record, typename Keep>
IndexedFile<Record> index_file(RecordScan& scan, const LotNameIndex& names, Keep keep) {
  IndexedFile<Record> indexed;
  indexed.failure = scan.for_each([&](std::uint64_t k, std::span<const std::uint8_t> record) {
    Kept<Record> kept = keep(k, record);
    if (kept) indexed.records.add(kept->first, std::move(kept->second));
  });
  indexed.records.arrange(names.groups());
  return indexed;
}

IndexedFile<FeedIssue> index_feed_issues(RecordScan& scan, const LotNameIndex& names, const std::string& feed) {
  return index_file<FeedIssue>(
      scan, names, [&](std::uint64_t k, std::span<const std::uint8_t> record) -> Kept<FeedIssue> {
        // Most records are of other feeds: compare lengths before lower-casing.
        const TextField feed_name(record, 4, 12);
        const std::string_view name = trim_spaces(feed_name.text());
        if (name.size() != feed.size() || to_lower_cp1252(name) != feed) return std::nullopt;
        const std::optional<std::uint32_t> group = names.find(TextField(record, 81, 15).text());
        if (!group) return std::nullopt;
        return std::make_pair(*group, FeedIssue{k, fast_number_from_text(TextField(record, 51, 15).text()),
                                                fast_number_from_text(TextField(record, 66, 15).text())});
      });
}

IndexedFile<std::int64_t> index_treatments(RecordScan& scan, const LotNameIndex& names) {
  return index_file<std::int64_t>(
      scan, names, [&](std::uint64_t, std::span<const std::uint8_t> record) -> Kept<std::int64_t> {
        const std::optional<std::uint32_t> group = names.find(TextField(record, 4, 12).text());
        if (!group) return std::nullopt;
        return std::make_pair(*group, decode_treatment(ByteView(record)).treatment_cost);
      });
}

IndexedFile<Sale> index_sales(RecordScan& scan, const LotNameIndex& names) {
  return index_file<Sale>(
      scan, names, [&](std::uint64_t k, std::span<const std::uint8_t> record) -> Kept<Sale> {
        const std::optional<std::uint32_t> group = names.find(TextField(record, 4, 12).text());
        if (!group) return std::nullopt;
        return std::make_pair(*group, Sale{k, decode_market(ByteView(record))});
      });
}

// Adds a lot's records of one file, then stops where reading record by
// record would have stopped.
template <typename Record, typename Add>
Status add_group(const IndexedFile<Record>& file, std::uint32_t group, Add add) {
  for (const Record& record : file.records.of(group)) {
    Status status = add(record);
    if (!status.ok()) return status;
  }
  return file.failure;
}

}  // namespace

Status accumulate_directory_indexed(const AccumulationInput& input, RunTotals* totals) {
  const FileSystem& fs = *input.fs;
  const std::string feed = folded(trimmed_criterion(input.reference_feed));
  // Opened in the reference's order, so that the same open fails first.
  RecordScan feeds;
  if (!feed.empty()) {
    Status status = find_pound_factor(input, feed, totals);
    if (status.ok()) status = RecordScan::open(fs, input.directory, kFeedFileName, kFeedRecordLength, &feeds);
    if (!status.ok()) return status;
  }
  RecordScan vet;
  RecordScan medicine;
  RecordScan market;
  Status status = RecordScan::open(fs, input.directory, kVetFileName, kTreatmentRecordLength, &vet);
  if (status.ok()) status = RecordScan::open(fs, input.directory, kMedicineFileName, kTreatmentRecordLength, &medicine);
  if (status.ok()) status = RecordScan::open(fs, input.directory, kMarketFileName, kMarketRecordLength, &market);
  if (!status.ok()) return status;

  const LotList& lots = *input.lots;
  const LotNameIndex names(lots);
  const IndexedFile<FeedIssue> feed_issues = feed.empty() ? IndexedFile<FeedIssue>() : index_feed_issues(feeds, names, feed);
  const IndexedFile<std::int64_t> vet_costs = index_treatments(vet, names);
  const IndexedFile<std::int64_t> medicine_costs = index_treatments(medicine, names);
  const IndexedFile<Sale> sales = index_sales(market, names);

  auto add_feed_issue_of = [&](const FeedIssue& issue) {
    return add_feed_issue(issue.fed_amount, issue.fed_cost, issue.k, totals);
  };
  auto add_treatment_cost = [&](std::int64_t cost) { return add_treatment(cost, totals); };
  auto add_sale_of = [&](const Sale& sale) { return add_sale(sale.record, sale.k, totals); };
  for (std::size_t r = 1; r < lots.slots.size(); ++r) {
    if (lots.slots[r].empty()) continue;
    const std::uint32_t group = names.group_of_slot(r);
    LotRecord lot;
    status = read_record(*input.lot_file, r, &decode_lot, &lot);
    if (status.ok()) status = add_lot_fields(lot, totals);
    if (status.ok() && !feed.empty()) status = add_group(feed_issues, group, add_feed_issue_of);
    if (status.ok()) status = add_group(vet_costs, group, add_treatment_cost);
    if (status.ok()) status = add_group(medicine_costs, group, add_treatment_cost);
    if (status.ok()) status = add_group(sales, group, add_sale_of);
    if (!status.ok()) return status;
  }
  return add_lots_included(lots.included, totals);
}

}  // namespace closeout
