#include "reading/indexed_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "reading/data_files.h"
#include "reading/fast_number_text.h"
#include "reading/grouped_records.h"
#include "reading/helper_thread.h"
#include "reading/loaded_data_file.h"
#include "reading/lot_name_index.h"
#include "reading/record_scan.h"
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
class FieldText {
 public:
  FieldText(std::span<const std::uint8_t> record, TextField field) {
    const std::size_t offset = field.offset;
    const std::size_t width = field.width;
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

// The records of one piece of a file that belong to included lots, by
// group, in file order, and where reading them stopped: reading record by
// record stops there too, while the first lot looks through the file, after
// that lot's earlier records.
template <typename Record>
struct IndexedPiece {
  std::uint64_t first = 1;  // the piece's first record
  GroupedRecords<Record> records;
  Status failure;
};

// A file indexed in pieces that follow one another: a lot's records are
// those of the first piece, then the second's, and so on.
template <typename Record>
struct IndexedFile {
  std::vector<IndexedPiece<Record>> pieces;
};

// Records ahead of the one at hand whose memory is asked for: enough to keep
// the memory busy, few enough that the fetches are not dropped.
constexpr std::size_t kFetchAhead = 8;

// A piece's records counted from its first fit in 32 bits.
constexpr std::uint64_t kMostPieceRecords = UINT32_MAX;

// Scans records first .. last once. Of each read, the records that `wanted`
// accepts are keyed by the lot name in the field `lot_name`, then looked up,
// then kept: keep(first, k, bytes) makes what is kept of record k for its
// lot's group. The look-ups and the additions each fetch what a later record
// needs (its place in the name table, its group's last block), so that these
// come from memory together rather than one after another.
template <typename Record, typename Wanted, typename Keep>
IndexedPiece<Record> index_piece(const RecordScan& scan, std::uint64_t first, std::uint64_t last,
                                 const LotNameIndex& names, TextField lot_name, Wanted& wanted, const Keep& keep) {
  IndexedPiece<Record> indexed{first, GroupedRecords<Record>(names.groups()), Status::Ok()};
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
  indexed.failure = scan.for_each_chunk(first, last, [&](const RecordChunk& chunk) {
    keyed.clear();
    for (std::size_t i = 0; i < chunk.count(); ++i) {
      const std::span<const std::uint8_t> record = chunk.record(i);
      if (wanted(record)) keyed.push_back(Keyed{i, LotNameIndex::key(FieldText(record, lot_name).text())});
    }
    found.clear();
    for (std::size_t j = 0; j < keyed.size(); ++j) {
      if (j + kFetchAhead < keyed.size()) names.prefetch(keyed[j + kFetchAhead].key);
      if (const std::optional<std::uint32_t> group = names.find(keyed[j].key)) found.push_back(Found{keyed[j].i, *group});
    }
    for (std::size_t j = 0; j < found.size(); ++j) {
      if (j + kFetchAhead < found.size()) indexed.records.prefetch(found[j + kFetchAhead].group);
      indexed.records.add(found[j].group, keep(first, chunk.first() + found[j].i, chunk.record(found[j].i)));
    }
  });
  return indexed;
}

// Records first .. last, in pieces of at most kMostPieceRecords, appended to
// *pieces; none after a piece whose reading failed.
template <typename Record, typename Wanted, typename Keep>
void index_pieces(const RecordScan& scan, std::uint64_t first, std::uint64_t last, const LotNameIndex& names,
                  TextField lot_name, Wanted wanted, const Keep& keep, std::vector<IndexedPiece<Record>>* pieces) {
  for (std::uint64_t from = first; from <= last; from += kMostPieceRecords) {
    const std::uint64_t to = last - from < kMostPieceRecords ? last : from + kMostPieceRecords - 1;
    pieces->push_back(index_piece<Record>(scan, from, to, names, lot_name, wanted, keep));
    if (!pieces->back().failure.ok()) return;
  }
}

// How a file is indexed: from first to last, or, where it takes several
// reads, its two halves at once. Each half keeps a partly filled block per
// lot, so only the feed file, by far the largest, is worth that memory.
enum class Halves { one, two };

// In two halves, the second is indexed on a thread of its own, each half read
// ahead on its own thread: the indexing takes both processors while the
// kernel copies. The halves meet on a read's boundary, so each read is the
// one a single scan would make. `wanted` is copied for each half: it may keep
// answers of its own.
template <typename Record, typename Wanted, typename Keep>
IndexedFile<Record> index_file(const RecordScan& scan, const LotNameIndex& names, TextField lot_name,
                               const Wanted& wanted, const Keep& keep, Halves halves = Halves::one) {
  const std::uint64_t last = scan.whole_records();
  const std::uint64_t per_read = RecordScan::records_per_read(scan.record_length());
  const std::uint64_t reads = (last + per_read - 1) / per_read;
  IndexedFile<Record> indexed;
  if (halves == Halves::one || reads < 2) {
    index_pieces<Record>(scan, 1, last, names, lot_name, wanted, keep, &indexed.pieces);
    return indexed;
  }
  const std::uint64_t split = (reads + 1) / 2 * per_read;  // the first half's last record
  std::vector<IndexedPiece<Record>> second;
  HelperThread second_half(
      [&]() { index_pieces<Record>(scan, split + 1, last, names, lot_name, wanted, keep, &second); });
  index_pieces<Record>(scan, 1, split, names, lot_name, wanted, keep, &indexed.pieces);
  second_half.join();
  for (IndexedPiece<Record>& piece : second) indexed.pieces.push_back(std::move(piece));
  return indexed;
}

// A feed issue as kept: its record number counted from its piece's first
// record, and the bits of its two numbers, in 20 bytes where a FeedIssue
// takes 24 (a lot's issues are most of what a run holds).
struct KeptFeedIssue {
  std::uint32_t after_first;
  std::array<std::uint32_t, 4> numbers;  // the fed amount's bits, then the fed cost's

  static KeptFeedIssue make(std::uint64_t first, std::uint64_t k, double fed_amount, double fed_cost) {
    KeptFeedIssue kept{static_cast<std::uint32_t>(k - first), {}};
    std::memcpy(&kept.numbers[0], &fed_amount, sizeof fed_amount);
    std::memcpy(&kept.numbers[2], &fed_cost, sizeof fed_cost);
    return kept;
  }
  FeedIssue issue(std::uint64_t first) const {
    FeedIssue issue{first + after_first, 0, 0};
    std::memcpy(&issue.fed_amount, &numbers[0], sizeof issue.fed_amount);
    std::memcpy(&issue.fed_cost, &numbers[2], sizeof issue.fed_cost);
    return issue;
  }
};
static_assert(sizeof(KeptFeedIssue) == 20);

IndexedFile<KeptFeedIssue> index_feed_issues(const RecordScan& scan, const LotNameIndex& names,
                                             const std::string& feed) {
  return index_file<KeptFeedIssue>(
      scan, names, kFeedLotNameField,
      [is_the_feed = FeedNameTest(feed)](std::span<const std::uint8_t> record) mutable {
        return is_the_feed(FieldText(record, kFeedNameField).text());
      },
      [](std::uint64_t first, std::uint64_t k, std::span<const std::uint8_t> record) {
        return KeptFeedIssue::make(first, k, fast_number_from_text(FieldText(record, kFedAmountField).text()),
                                   fast_number_from_text(FieldText(record, kFedCostField).text()));
      },
      Halves::two);
}

// Only the cost is kept: decoding the whole record would build its texts
// for nothing.
IndexedFile<std::int64_t> index_treatments(const RecordScan& scan, const LotNameIndex& names) {
  return index_file<std::int64_t>(
      scan, names, kTreatmentLotNameField, [](std::span<const std::uint8_t>) { return true; },
      [](std::uint64_t, std::uint64_t, std::span<const std::uint8_t> record) {
        return ByteView(record).i64(kTreatmentCostOffset);
      });
}

IndexedFile<Sale> index_sales(const RecordScan& scan, const LotNameIndex& names) {
  return index_file<Sale>(
      scan, names, kMarketLotNameField, [](std::span<const std::uint8_t>) { return true; },
      [](std::uint64_t, std::uint64_t k, std::span<const std::uint8_t> record) {
        return Sale{k, decode_market(ByteView(record))};
      });
}

// Visits a lot's records of one file, piece by piece, then stops where
// reading record by record would have stopped: at the first piece that
// failed, whatever the later pieces hold. visit(first, record) is given the
// piece's first record too.
template <typename Record, typename Visit>
Status visit_group(const IndexedFile<Record>& file, std::uint32_t group, Visit visit) {
  for (const IndexedPiece<Record>& piece : file.pieces) {
    Status status;
    piece.records.for_each(group, [&](const Record& record) {
      status = visit(piece.first, record);
      return status.ok();
    });
    if (!status.ok()) return status;
    if (!piece.failure.ok()) return piece.failure;
  }
  return Status::Ok();
}

}  // namespace

Status IndexedReader::open_by_number(const FileSystem& fs, const std::filesystem::path& directory,
                                     std::string_view name, std::size_t record_length, RecordFile* out) const {
  return load_data_file(fs, directory, name, record_length, out);
}

Status IndexedReader::visit_lots(const FileSystem& fs, const std::filesystem::path& directory,
                                 const RecordFile& lot_file, const LotList& lots, const std::string& feed,
                                 LotRecordsVisitor* visitor) const {
  // Opened in the reference's order, so that the same open fails first.
  RecordScan feeds;
  RecordScan vet;
  RecordScan medicine;
  RecordScan market;
  Status status;
  if (!feed.empty()) status = RecordScan::open(fs, directory, kFeedFileName, kFeedRecordLength, &feeds);
  if (status.ok()) status = RecordScan::open(fs, directory, kVetFileName, kTreatmentRecordLength, &vet);
  if (status.ok()) status = RecordScan::open(fs, directory, kMedicineFileName, kTreatmentRecordLength, &medicine);
  if (status.ok()) status = RecordScan::open(fs, directory, kMarketFileName, kMarketRecordLength, &market);
  if (!status.ok()) return status;

  // The medicine and market files are indexed on a thread of their own
  // while the feed and vet files are on this one (the feed file in halves):
  // each file's records and failure are its own, whatever the order.
  const LotNameIndex names(lots);
  IndexedFile<std::int64_t> medicine_costs;
  IndexedFile<Sale> sales;
  HelperThread medicine_and_market([&]() {
    medicine_costs = index_treatments(medicine, names);
    sales = index_sales(market, names);
  });
  const IndexedFile<KeptFeedIssue> feed_issues =
      feed.empty() ? IndexedFile<KeptFeedIssue>() : index_feed_issues(feeds, names, feed);
  const IndexedFile<std::int64_t> vet_costs = index_treatments(vet, names);
  medicine_and_market.join();

  auto visit_feed_issue = [&](std::uint64_t first, const KeptFeedIssue& kept) {
    return visitor->feed_issue(kept.issue(first));
  };
  auto visit_treatment = [&](std::uint64_t, std::int64_t cost) { return visitor->treatment(cost); };
  auto visit_sale = [&](std::uint64_t, const Sale& sale) { return visitor->sale(sale); };
  for (std::size_t r = 1; r < lots.slots.size(); ++r) {
    if (lots.slots[r].empty()) continue;
    const std::uint32_t group = names.group_of_slot(r);
    LotRecord lot;
    status = read_record(lot_file, r, &decode_lot, &lot);
    if (status.ok()) status = visitor->lot(lot);
    if (status.ok() && !feed.empty()) status = visit_group(feed_issues, group, visit_feed_issue);
    if (status.ok()) status = visit_group(vet_costs, group, visit_treatment);
    if (status.ok()) status = visit_group(medicine_costs, group, visit_treatment);
    if (status.ok()) status = visit_group(sales, group, visit_sale);
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

}  // namespace closeout
