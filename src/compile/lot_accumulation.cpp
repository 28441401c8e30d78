/*
 * Adds one directory's contribution to the run totals. find_pound_factor first takes the reference
 * feed factor from the ration file. accumulate_directory then has the directory reader walk the
 * included lots, handing each lot, feed issue, treatment and sale to a visitor; by default that is
 * TotalsAdder, which calls the add_ functions here. Each add_ function chains checked additions
 * and turns the first that fails into an OutOfRange status naming the record. The included-lot
 * count is added last, less the lots the visitor left out, and only when every earlier step
 * succeeded.
 */
#include "compile/lot_accumulation.h"

#include "compile/checked_sum.h"
#include "reading/data_files.h"
#include "records/ration_record.h"
#include "records/text.h"

namespace closeout {
namespace {

// Appends " out of range" to what failed, so a message reads, for example, "feed record 3 out of
// range".
Status fault(const std::string& what) { return Status::OutOfRange(what + " out of range"); }

}  // namespace

// Looks the reference feed up in the ration file; the first record whose
// name matches (trimmed, case ignored) replaces the factor.
Status find_pound_factor(const FileSystem& fs, const std::filesystem::path& directory, const std::string& feed,
                         RunTotals* totals, bool* found) {
  *found = false;
  RecordFile rations;
  Status status = open_data_file(fs, directory, kRationFileName, kRationRecordLength, &rations);
  // Records are read from 1 to whole_records in order, so the first match wins; a read failure
  // ends the loop and is returned, and a file that cannot be opened fails before any read with
  // *found still false.
  for (std::uint64_t k = 1; status.ok() && k <= rations.whole_records(); ++k) {
    RationRecord ration;
    status = read_record(rations, k, &decode_ration, &ration);
    // The record's name is folded before it is compared, because `feed` arrives already folded.
    if (status.ok() && folded(ration.feed_name) == feed) {
      totals->reference_feed_factor = ration.pound_factor;
      *found = true;
      break;
    }
  }
  return status;
}

Status add_lot_fields(const LotRecord& lot, RunTotals* t) {
  // The && chain stops at the first failed addition, but the totals already added stay changed, so
  // the lot is then partly in *totals. Within one total the fields are added in a set order (sold
  // count 2 before 1, realizers 2 before 1, and lot cost as feed, other 2, other 1); for
  // floating-point totals that order decides the exact result.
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
  // The lot name in the message is trimmed and converted from Windows-1252 for display.
  return ok ? Status::Ok() : fault("the figures of lot " + cp1252_for_display(trim_spaces(lot.lot_name)));
}

Status feed_issue_fault(std::uint64_t k) { return fault("feed record " + std::to_string(k)); }

Status add_feed_issue(double fed_amount, double fed_cost, std::uint64_t k, RunTotals* t) {
  // k is only the record's number for the fault message; the additions themselves are done by
  // add_feed_amounts.
  return add_feed_amounts(fed_amount, fed_cost, t) ? Status::Ok() : feed_issue_fault(k);
}

Status add_treatment(std::int64_t treatment_cost, RunTotals* t) {
  return add_checked(t->vet_med_cost, treatment_cost) ? Status::Ok() : fault("the vet-med cost");
}

Status add_lots_included(std::int64_t included, RunTotals* t) {
  return add_checked(t->lots_included, included) ? Status::Ok() : fault("the lots included");
}

namespace {

// False on the first failed rounding or checked addition, leaving earlier totals of the record
// already added.
bool add_sale_figures(const MarketRecord& m, RunTotals* t) {
  const auto& h = m.sale_head_count;
  // The three head counts are summed in double in the order 0, 2, 1. For counts 10, 5, 3 this
  // gives head 18, and the market weight added is 18 times the weight per head, rounded to float.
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
  // Every quality grade adds to the graded head, but only grades 0 and 1 add to choice_head;
  // likewise only yield grades 5 and 6 add to yg45_head.
  for (std::int16_t count : q) ok = ok && add_checked(t->quality_graded_head, count);
  ok = ok && add_checked(t->choice_head, q[0]) && add_checked(t->choice_head, q[1]);
  for (std::int16_t count : y) ok = ok && add_checked(t->yield_graded_head, count);
  ok = ok && add_checked(t->yg45_head, y[5]) && add_checked(t->yg45_head, y[6]);
  if (!ok) return false;
  // Dressing totals are touched only when the fraction is positive; a zero or negative fraction
  // leaves them alone and still succeeds.
  if (m.dressing_fraction > 0) {
    const auto& c = m.carcass_head_count;
    double carcasses = (static_cast<double>(c[1]) + static_cast<double>(c[2])) + static_cast<double>(c[0]);
    float weighted = 0;
    float carcasses_rounded = 0;
    // Carcass counts are summed in the order 1, 2, 0, then weighted by the dressing fraction and
    // rounded to float, as the sale head above.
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

// Adds each record of a lot as the reader hands it over.
class TotalsAdder : public LotRecordsVisitor {
 public:
  explicit TotalsAdder(RunTotals* totals) : totals_(totals) {}
  Status lot(const LotRecord& lot) override { return add_lot_fields(lot, totals_); }
  Status feed_issue(const FeedIssue& issue) override {
    return add_feed_issue(issue.fed_amount, issue.fed_cost, issue.k, totals_);
  }
  Status treatment(std::int64_t treatment_cost) override { return add_treatment(treatment_cost, totals_); }
  Status sale(const Sale& sale) override { return add_sale(sale.record, sale.k, totals_); }

 private:
  RunTotals* totals_;
};

}  // namespace

// With a blank reference feed the ration file is not read, so the factor keeps its value and
// *feed_found stays false. A caller's `adder` replaces TotalsAdder entirely.
Status accumulate_directory(const DirectoryReader& reader, const AccumulationInput& input, RunTotals* totals,
                            bool* feed_found, LotRecordsVisitor* adder) {
  *feed_found = false;
  if (!input.reference_feed.empty()) {
    Status status = find_pound_factor(*input.fs, input.directory, input.reference_feed, totals, feed_found);
    if (!status.ok()) return status;
  }
  TotalsAdder totals_adder(totals);
  LotRecordsVisitor* visitor = adder ? adder : &totals_adder;
  Status status =
      reader.visit_lots(*input.fs, input.directory, *input.lot_file, *input.lots, input.reference_feed, visitor);
  // last_lot_done runs only after visit_lots has succeeded.
  if (status.ok()) status = visitor->last_lot_done();
  // The lots the visitor left out are taken off the included count before it is added; for
  // example, 12 included with 2 left out adds 10.
  return status.ok() ? add_lots_included(input.lots->included - visitor->lots_left_out(), totals) : status;
}

}  // namespace closeout
