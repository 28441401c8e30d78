#include "compile/indexed_accumulation.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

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
      return;
    }
    copy_.fill(' ');
    for (std::size_t i = offset; i < record.size() && i < offset + width; ++i) {
      copy_[i - offset] = static_cast<char>(record[i]);
    }
    text_ = std::string_view(copy_.data(), width);
  }
  std::string_view text() const { return text_; }

 private:
  std::array<char, 16> copy_;  // the widest text field read here has 15 characters
  std::string_view text_;
};

// Whether a stored feed name, trimmed and lower-cased, is `feed` (not
// empty), without building the lower-cased text. A file names a few feeds
// over and over, so the answer for each stored name, by its bytes, is kept.
class FeedNameTest {
 public:
  explicit FeedNameTest(std::string feed) : feed_(std::move(feed)) {
    std::string bytes(256, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
    lower_ = to_lower_cp1252(bytes);
  }
  bool operator()(std::string_view stored) {
    if (stored.size() != kWidth) return is_the_feed(stored);
    std::uint64_t head = 0;
    std::uint32_t tail = 0;
    std::memcpy(&head, stored.data(), sizeof head);
    std::memcpy(&tail, stored.data() + sizeof head, sizeof tail);
    Answer& answer = answers_[((head ^ tail) * 0x9E3779B97F4A7C15ULL) >> 58];
    if (!answer.known || answer.head != head || answer.tail != tail) {
      answer = Answer{head, tail, true, is_the_feed(stored)};
    }
    return answer.is_the_feed;
  }

 private:
  static constexpr std::size_t kWidth = 12;  // of the stored name
  struct Answer {
    std::uint64_t head = 0;  // the name's first eight bytes
    std::uint32_t tail = 0;  // and its last four
    bool known = false;
    bool is_the_feed = false;
  };

  bool is_the_feed(std::string_view stored) const {
    const std::string_view name = trim_spaces(stored);
    if (name.size() != feed_.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (lower_[static_cast<unsigned char>(name[i])] != feed_[i]) return false;
    }
    return true;
  }

  std::string feed_;
  std::string lower_;  // every byte lower-cased, by its value
  std::array<Answer, 64> answers_{};  // by a hash of the name's bytes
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

// The records of one file that belong to included lots, by group, in file
// order, and where reading them stopped: reading record by record stops there
// too, while the first lot looks through the file, after that lot's earlier
// records.
template <typename Record>
struct IndexedFile {
  GroupedRecords<Record> records;
  Status failure;
};

// Records ahead of the one at hand whose memory is asked for: enough to keep
// the memory busy, few enough that the fetches are not dropped.
constexpr std::size_t kFetchAhead = 8;

// Scans the file once. Of each read, the records that `wanted` accepts are
// keyed by the lot name at name_offset, then looked up, then kept:
// keep(k, bytes) makes what is kept of record k for its lot's group. The
// look-ups and the additions each fetch what a later record needs (its place
// in the name table, its group's last block), so that these come from
// memory together rather than one after another.
template <typename Record, typename Wanted, typename Keep>
IndexedFile<Record> index_file(const RecordScan& scan, const LotNameIndex& names, std::size_t name_offset,
                               std::size_t name_width, Wanted wanted, Keep keep) {
  IndexedFile<Record> indexed{GroupedRecords<Record>(names.groups()), Status::Ok()};
  struct Keyed {
    std::size_t i;  // in the read
    LotNameIndex::Key key;
  };
  struct Found {
    std::size_t i;
    std::uint32_t group;
  };
  std::vector<Keyed> keyed;
  std::vector<Found> found;
  indexed.failure = scan.for_each_chunk(1, scan.whole_records(), [&](const RecordChunk& chunk) {
    keyed.clear();
    for (std::size_t i = 0; i < chunk.count(); ++i) {
      const std::span<const std::uint8_t> record = chunk.record(i);
      if (wanted(record)) keyed.push_back(Keyed{i, LotNameIndex::key(TextField(record, name_offset, name_width).text())});
    }
    found.clear();
    for (std::size_t j = 0; j < keyed.size(); ++j) {
      if (j + kFetchAhead < keyed.size()) names.prefetch(keyed[j + kFetchAhead].key);
      if (const std::optional<std::uint32_t> group = names.find(keyed[j].key)) found.push_back(Found{keyed[j].i, *group});
    }
    for (std::size_t j = 0; j < found.size(); ++j) {
      if (j + kFetchAhead < found.size()) indexed.records.prefetch(found[j + kFetchAhead].group);
      indexed.records.add(found[j].group, keep(chunk.first() + found[j].i, chunk.record(found[j].i)));
    }
  });
  return indexed;
}

IndexedFile<FeedIssue> index_feed_issues(const RecordScan& scan, const LotNameIndex& names, const std::string& feed) {
  FeedNameTest is_the_feed(feed);
  return index_file<FeedIssue>(
      scan, names, 81, 15,
      [&](std::span<const std::uint8_t> record) { return is_the_feed(TextField(record, 4, 12).text()); },
      [](std::uint64_t k, std::span<const std::uint8_t> record) {
        return FeedIssue{k, fast_number_from_text(TextField(record, 51, 15).text()),
                         fast_number_from_text(TextField(record, 66, 15).text())};
      });
}

// Where decode_treatment reads the cost: only the cost is kept, and
// decoding the whole record would build its texts for nothing.
constexpr std::size_t kTreatmentCostOffset = 41;

IndexedFile<std::int64_t> index_treatments(const RecordScan& scan, const LotNameIndex& names) {
  return index_file<std::int64_t>(
      scan, names, 4, 12, [](std::span<const std::uint8_t>) { return true; },
      [](std::uint64_t, std::span<const std::uint8_t> record) {
        return ByteView(record).i64(kTreatmentCostOffset);
      });
}

IndexedFile<Sale> index_sales(const RecordScan& scan, const LotNameIndex& names) {
  return index_file<Sale>(
      scan, names, 4, 12, [](std::span<const std::uint8_t>) { return true; },
      [](std::uint64_t k, std::span<const std::uint8_t> record) { return Sale{k, decode_market(ByteView(record))}; });
}

// Adds a lot's records of one file, then stops where reading record by
// record would have stopped.
template <typename Record, typename Add>
Status add_group(const IndexedFile<Record>& file, std::uint32_t group, Add add) {
  Status status;
  file.records.for_each(group, [&](const Record& record) {
    status = add(record);
    return status.ok();
  });
  return status.ok() ? file.failure : status;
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
