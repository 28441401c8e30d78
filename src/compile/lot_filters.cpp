/*
 * Narrows a directory's lot list with one filter_pass per criterion that is set; each pass decides
 * for every lot whether it stays included. A criterion that is not set returns Ok without reading
 * the lot file, and *ran tells which case happened. run_lot_filters chains the filters in fixed
 * order and stops at the first failing status, or as soon as a filter that ran leaves no lot
 * included.
 */
#include "compile/lot_filters.h"

#include "compile/facility_lookup.h"
#include "compile/filter_pass.h"
#include "compile/lot_classification.h"
#include "reading/data_files.h"
#include "records/facility_record.h"
#include "records/lot_record.h"
#include "records/number_text.h"
#include "records/text.h"

namespace closeout {
namespace {

// One pass with a test that cannot fail, when `ran`.
template <typename Test>
Status pass_if(bool ran, const RecordFile& lot_file, LotList* lots, bool* ran_out, Test test) {
  *ran_out = ran;
  if (!ran) return Status::Ok();
  // The test cannot fail, so each lot's callback always returns Ok and only the keep decision
  // varies.
  return filter_pass(lot_file, lots, [&](const LotRecord& lot, bool* keep) {
    *keep = test(lot);
    return Status::Ok();
  });
}

}  // namespace

Status origin_filter(const RecordFile& lot_file, const ParsedCriteria& criteria, LotList* lots, bool* ran) {
  // criteria.origin is compared as given, so it must already be folded; only the lot's origin is
  // folded here.
  return pass_if(!criteria.origin.empty(), lot_file, lots, ran,
                 [&](const LotRecord& lot) { return folded(lot.origin) == criteria.origin; });
}

Status facility_filter(const RecordFile& lot_file, const RecordFile& facility_file,
                       const ParsedCriteria& criteria, LotList* lots, bool* ran) {
  *ran = criteria.facility != nullptr;
  if (!*ran) return Status::Ok();
  const float factor = criteria.facility->factor;
  // Each lot looks its facility up in facility_file; a failing lookup's status is returned from
  // the callback, with *keep set from whatever it found.
  return filter_pass(lot_file, lots, [&](const LotRecord& lot, bool* keep) {
    std::optional<float> found;
    Status status = first_facility_factor(facility_file, folded(lot.facility_name), &found);
    *keep = !found || *found == factor;
    return status;
  });
}

Status age_started_filter(const RecordFile& lot_file, const ParsedCriteria& criteria, LotList* lots, bool* ran) {
  // The empty fallback is only there to build the capture; the test runs only when an age code is
  // set.
  const std::string code = criteria.age_code.value_or("");
  return pass_if(criteria.age_code.has_value(), lot_file, lots, ran,
                 [&](const LotRecord& lot) { return has_age_code(lot, code); });
}

Status breed_type_filter(const RecordFile& lot_file, const ParsedCriteria& criteria, LotList* lots, bool* ran) {
  const std::string factor_text = criteria.breed_factor_text.value_or("");
  return pass_if(criteria.breed_factor_text.has_value(), lot_file, lots, ran,
                 [&](const LotRecord& lot) { return breed_factor_text(lot.breed_factor) == factor_text; });
}

Status gender_filter(const RecordFile& lot_file, const ParsedCriteria& criteria, LotList* lots, bool* ran) {
  const Gender* gender = criteria.gender;
  return pass_if(gender != nullptr, lot_file, lots, ran, [&](const LotRecord& lot) { return gender->test(lot); });
}

Status in_weight_filter(const RecordFile& lot_file, const ParsedCriteria& criteria, LotList* lots, bool* ran) {
  const InWeightClass* in_weight = criteria.in_weight;
  return pass_if(in_weight != nullptr, lot_file, lots, ran,
                 [&](const LotRecord& lot) { return in_weight->test(lot.in_weight); });
}

Status month_filter(const RecordFile& lot_file, const ParsedCriteria& criteria, LotList* lots, bool* ran) {
  const Month* month = criteria.month;
  return pass_if(month != nullptr, lot_file, lots, ran,
                 [&](const LotRecord& lot) { return started_in(lot, *month); });
}

// Each filter overwrites `ran`, so ends() sees only the most recent filter. A filter that did not
// run never stops the chain, even with no lot included.
Status run_lot_filters(const RecordFile& lot_file, const RecordFile& facility_file, const ParsedCriteria& criteria,
                       LotList* lots) {
  bool ran = false;
  Status status;
  auto ends = [&] { return !status.ok() || (ran && lots->included == 0); };
  status = origin_filter(lot_file, criteria, lots, &ran);
  if (ends()) return status;
  status = facility_filter(lot_file, facility_file, criteria, lots, &ran);
  if (ends()) return status;
  status = age_started_filter(lot_file, criteria, lots, &ran);
  if (ends()) return status;
  status = breed_type_filter(lot_file, criteria, lots, &ran);
  if (ends()) return status;
  status = gender_filter(lot_file, criteria, lots, &ran);
  if (ends()) return status;
  status = in_weight_filter(lot_file, criteria, lots, &ran);
  if (ends()) return status;
  // The month filter is last, so its status is returned without a check.
  return month_filter(lot_file, criteria, lots, &ran);
}

}  // namespace closeout
