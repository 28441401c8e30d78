#include "compile/lot_accumulation.h"

#include <string_view>

#include "compile/checked_sum.h"
#include "compile/criteria_text.h"
#include "compile/data_files.h"
#include "compile/number_text.h"
#include "records/feed_record.h"
#include "records/lot_record.h"
#include "records/market_record.h"
#include "records/ration_record.h"
#include "records/text.h"
#include "records/treatment_record.h"

namespace closeout {
namespace {

Status fault(const std::string& what) { return Status::OutOfRange(what + " out of range"); }

}  // namespace

// Looks the reference feed up in the ration file; the first record whose
// name matches (trimmed, case ignored) replaces the factor.
Status find_pound_factor(const AccumulationInput& input, const std::string& feed, RunTotals* totals) {
  RecordFile rations;
  Status status = open_data_file(*input.fs, input.directory, kRationFileName, kRationRecordLength, &rations);
  for (std::uint64_t k = 1; status.ok() && k <= rations.whole_records(); ++k) {
    RationRecord ration;
    status = read_record(rations, k, &decode_ration, &ration);
    if (status.ok() && folded(ration.feed_name) == feed) {
      totals->reference_feed_factor = ration.pound_factor;
      break;
    }
  }
  return status;
}

Status add_lot_fields(const LotRecord& lot, RunTotals* t) {
  bool ok = add_checked(t->head_in, lot.head_in) && add_checked(t->head_sold, lot.sold_count_2) &&
            add_checked(t->head_sold, lot.sold_count_1) && add_checked(t->deads, lot.deads) &&
            add_checked(t->realizers, lot.realizer_count_2) &&
            add_checked(t->realizers, lot.realizer_count_1) &&
            add_checked(t->purchase_cost, lot.purchase_cost) &&
            add_checked(t->purchase_weight, lot.purchase_weight) && add_checked(t->gain, lot.gain) &&
            add_checked(t->head_days, lot.head_days) && add_checked(t->income, lot.income) &&
            add_checked(t->feed_cost, lot.feed_cost) && add_checked(t->lot_cost_total, lot.feed_cost) &&
            add_checked(t->lot_cost_total, lot.other_cost_2) &&
            add_checked(t->lot_cost_total, lot.other_cost_1) &&
            add_checked(t->feed_dry_matter, lot.feed_dry_matter);
  return ok ? Status::Ok() : fault("the figures of lot " + cp1252_for_display(trim_spaces(lot.lot_name)));
}

Status add_feed_issue(double fed_amount, double fed_cost, std::uint64_t k, RunTotals* t) {
  double pounds = (fed_amount * -1) * static_cast<double>(t->reference_feed_factor);
  double cost = fed_cost * -1;
  if (!add_checked(t->reference_feed_pounds, pounds) || !add_checked(t->reference_feed_cost, cost)) {
    return fault("feed record " + std::to_string(k));
  }
  return Status::Ok();
}

Status add_treatment(std::int64_t treatment_cost, RunTotals* t) {
  return add_checked(t->vet_med_cost, treatment_cost) ? Status::Ok() : fault("the vet-med cost");
}

Status add_lots_included(std::int64_t included, RunTotals* t) {
  return add_checked(t->lots_included, included) ? Status::Ok() : fault("the lots included");
}

namespace {

Status add_reference_feed(const RecordFile& feeds, const std::string& feed, std::string_view lot_name,
                          RunTotals* t) {
  for (std::uint64_t k = 1; k <= feeds.whole_records(); ++k) {
    FeedRecord record;
    Status status = read_record(feeds, k, &decode_feed, &record);
    if (!status.ok()) return status;
    if (folded(record.feed_name) != feed || trim_spaces(record.lot_name) != lot_name) continue;
    status = add_feed_issue(number_from_text(record.fed_amount), number_from_text(record.fed_cost), k, t);
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

Status add_treatments(const RecordFile& treatments, std::string_view lot_name, RunTotals* t) {
  for (std::uint64_t k = 1; k <= treatments.whole_records(); ++k) {
    TreatmentRecord record;
    Status status = read_record(treatments, k, &decode_treatment, &record);
    if (!status.ok()) return status;
    if (trim_spaces(record.lot_name) != lot_name) continue;
    status = add_treatment(record.treatment_cost, t);
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

bool add_sale_figures(const MarketRecord& m, RunTotals* t) {
  const auto& h = m.sale_head_count;
  double head = (static_cast<double>(h[0]) + static_cast<double>(h[2])) + static_cast<double>(h[1]);
  float weight = 0;
  float head_rounded = 0;
  if (!round_to_float(head * static_cast<double>(m.sale_weight_per_head), &weight) ||
      !add_checked(t->market_weight_sum, weight) || !round_to_float(head, &head_rounded) ||
      !add_checked(t->market_head, head_rounded)) {
    return false;
  }
  const auto& q = m.quality_grade_count;
  const auto& y = m.yield_grade_count;
  bool ok = true;
  for (std::int16_t count : q) ok = ok && add_checked(t->quality_graded_head, count);
  ok = ok && add_checked(t->choice_head, q[0]) && add_checked(t->choice_head, q[1]);
  for (std::int16_t count : y) ok = ok && add_checked(t->yield_graded_head, count);
  ok = ok && add_checked(t->yg45_head, y[5]) && add_checked(t->yg45_head, y[6]);
  if (!ok) return false;
  if (m.dressing_fraction > 0) {
    const auto& c = m.carcass_head_count;
    double carcasses = (static_cast<double>(c[1]) + static_cast<double>(c[2])) + static_cast<double>(c[0]);
    float weighted = 0;
    float carcasses_rounded = 0;
    return round_to_float(carcasses * static_cast<double>(m.dressing_fraction), &weighted) &&
           add_checked(t->dress_weighted, weighted) && round_to_float(carcasses, &carcasses_rounded) &&
           add_checked(t->dress_head, carcasses_rounded);
  }
  return true;
}

}  // namespace

Status add_sale(const MarketRecord& sale, std::uint64_t k, RunTotals* t) {
  return add_sale_figures(sale, t) ? Status::Ok() : fault("market record " + std::to_string(k));
}

namespace {

Status add_sales(const RecordFile& market, std::string_view lot_name, RunTotals* t) {
  for (std::uint64_t k = 1; k <= market.whole_records(); ++k) {
    MarketRecord record;
    Status status = read_record(market, k, &decode_market, &record);
    if (!status.ok()) return status;
    if (trim_spaces(record.lot_name) != lot_name) continue;
    status = add_sale(record, k, t);
    if (!status.ok()) return status;
  }
  return Status::Ok();
}

}  // namespace

Status accumulate_directory(const AccumulationInput& input, RunTotals* totals) {
  const FileSystem& fs = *input.fs;
  std::string feed = folded(trimmed_criterion(input.reference_feed));
  RecordFile feeds;
  if (!feed.empty()) {
    Status status = find_pound_factor(input, feed, totals);
    if (status.ok()) status = open_data_file(fs, input.directory, kFeedFileName, kFeedRecordLength, &feeds);
    if (!status.ok()) return status;
  }
  RecordFile vet;
  RecordFile medicine;
  RecordFile market;
  Status status = open_data_file(fs, input.directory, kVetFileName, kTreatmentRecordLength, &vet);
  if (status.ok()) status = open_data_file(fs, input.directory, kMedicineFileName, kTreatmentRecordLength, &medicine);
  if (status.ok()) status = open_data_file(fs, input.directory, kMarketFileName, kMarketRecordLength, &market);
  if (!status.ok()) return status;

  const LotList& lots = *input.lots;
  for (std::size_t r = 1; r < lots.slots.size(); ++r) {
    if (lots.slots[r].empty()) continue;
    std::string_view lot_name = trim_spaces(lots.slots[r]);
    LotRecord lot;
    status = read_record(*input.lot_file, r, &decode_lot, &lot);
    if (status.ok()) status = add_lot_fields(lot, totals);
    if (status.ok() && !feed.empty()) status = add_reference_feed(feeds, feed, lot_name, totals);
    if (status.ok()) status = add_treatments(vet, lot_name, totals);
    if (status.ok()) status = add_treatments(medicine, lot_name, totals);
    if (status.ok()) status = add_sales(market, lot_name, totals);
    if (!status.ok()) return status;
  }
  return add_lots_included(lots.included, totals);
}

}  // namespace closeout
