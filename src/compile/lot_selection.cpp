/*
 * Picks a directory's lots into a LotList and then narrows the list. first_selection fills one
 * slot per lot record with the lot's name when the lot is closed and started within the year
 * range. Each filter then hands filter_pass a test on the decoded lot record, and that test
 * decides whether an included lot stays. The tables below turn the facility, age started and breed
 * type texts into the factor or code that the records hold. SelectionChoices carries the chosen
 * values between steps, so choose_facility_factor must run before facility_filter reads the
 * factor.
 */
#include "compile/lot_selection.h"

#include <array>
#include <cmath>
#include <utility>

#include "compile/checked_sum.h"
#include "compile/criteria_text.h"
#include "compile/data_files.h"
#include "compile/filter_pass.h"
#include "compile/number_text.h"
#include "records/facility_record.h"
#include "records/lot_record.h"

namespace closeout {
namespace {

constexpr std::array<std::pair<const char*, float>, 4> kFacilityTypes{{
    {"Open Lot", 0.97f}, {"Windbreak", 0.99f}, {"Shelter", 1.0f}, {"Confinement", 0.9f}}};
constexpr std::array<std::pair<const char*, const char*>, 4> kAgeClasses{{
    {"Calves", "c"}, {"Yearling", "y"}, {"Long Yearlings", "l"}, {"Mature", "m"}}};
constexpr std::array<std::pair<const char*, float>, 4> kBreedTypes{{
    {"Beef", 1.0f}, {"Beef x Dairy", 1.1f}, {"Dairy", 1.2f}, {"Brahma x", 0.95f}}};

}  // namespace

Status first_selection(const RecordFile& lot_file, const YearRange& years, LotList* lots) {
  std::uint64_t last = lot_file.whole_records();
  // Slot r holds record r, so slot 0 is never filled, and an empty name marks a slot that is not
  // included.
  lots->slots.assign(last + 1, std::string());
  lots->included = 0;
  for (std::uint64_t r = 1; r <= last; ++r) {
    LotRecord lot;
    Status status = read_record(lot_file, r, &decode_lot, &lot);
    if (!status.ok()) return status;
    // The last four characters of the start date are its year, so "03/15/1998" gives "1998".
    // Four-digit year texts compare in the same order as the years.
    std::string year = lot.start_date.substr(lot.start_date.size() - 4);
    // The three figures are added in double, the first and third before the second. Only the total
    // is rounded to float and then tested for exactly zero.
    double sum = (static_cast<double>(lot.closing_figure_1) + static_cast<double>(lot.closing_figure_3)) +
                 static_cast<double>(lot.closing_figure_2);
    float closing_sum = 0;
    if (!round_to_float(sum, &closing_sum)) {
      return Status::OutOfRange("lot record " + std::to_string(r) + " has closing figures out of range");
    }
    if (year >= years.start && year <= years.end && closing_sum == 0) {
      lots->slots[r] = lot.lot_name;
      ++lots->included;
    }
  }
  return Status::Ok();
}

void choose_facility_factor(SelectionChoices* choices) {
  for (const auto& [name, factor] : kFacilityTypes) {
    // The text is compared exactly, with no trimming or case folding.
    if (choices->facility_text == name) {
      choices->facility_factor = factor;
      return;
    }
  }
  // Only a text that was not already blank counts as emptied, so a blank facility box reports
  // nothing.
  if (!choices->facility_text.empty()) choices->facility_text_emptied = true;
  choices->facility_text.clear();
}

Status origin_filter(const RecordFile& lot_file, std::string_view origin, LotList* lots, bool* ran) {
  std::string wanted = folded(trimmed_criterion(origin));
  *ran = !wanted.empty();
  if (!*ran) return Status::Ok();
  return filter_pass(lot_file, lots, [&](const LotRecord& lot, bool* keep) {
    *keep = folded(lot.origin) == wanted;
    return Status::Ok();
  });
}

Status facility_filter(const RecordFile& lot_file, const RecordFile& facility_file,
                       const SelectionChoices& choices, LotList* lots, bool* ran) {
  *ran = !trimmed_criterion(choices.facility_text).empty();
  if (!*ran) return Status::Ok();
  return filter_pass(lot_file, lots, [&](const LotRecord& lot, bool* keep) {
    std::string facility = folded(lot.facility_name);
    // Facility records are read from the first, so the first one whose folded name matches
    // decides. The file is read again for each lot tested.
    for (std::uint64_t g = 1; g <= facility_file.whole_records(); ++g) {
      FacilityRecord record;
      Status status = read_record(facility_file, g, &decode_facility, &record);
      if (!status.ok()) return status;
      if (folded(record.facility_name) == facility) {
        *keep = choices.facility_factor && record.facility_factor == *choices.facility_factor;
        return Status::Ok();
      }
    }
    *keep = true;  // a facility the file does not know excludes nothing
    return Status::Ok();
  });
}

Status age_started_filter(const RecordFile& lot_file, std::string_view age_started,
                          SelectionChoices* choices, LotList* lots, bool* ran) {
  std::string wanted = trimmed_criterion(age_started);
  *ran = !wanted.empty();
  if (!*ran) return Status::Ok();
  // Names are compared exactly. When none matches, the code stays as choices held it, and an unset
  // code becomes "", which matches only a blank trimmed age code.
  for (const auto& [name, code] : kAgeClasses) {
    if (wanted == name) choices->age_code = code;
  }
  std::string code = choices->age_code.value_or("");
  return filter_pass(lot_file, lots, [&](const LotRecord& lot, bool* keep) {
    *keep = trim_spaces(lot.age_code) == code;
    return Status::Ok();
  });
}

Status breed_type_filter(const RecordFile& lot_file, std::string_view breed_type,
                         SelectionChoices* choices, LotList* lots, bool* ran) {
  std::string wanted = trimmed_criterion(breed_type);
  *ran = !wanted.empty();
  if (!*ran) return Status::Ok();
  // Names are compared exactly; when none matches, breed_factor stays as choices held it.
  for (const auto& [name, factor] : kBreedTypes) {
    if (wanted == name) choices->breed_factor = factor;
  }
  // An unset factor is the empty text, which no written number equals.
  std::string factor_text = choices->breed_factor ? single_text(*choices->breed_factor) : "";
  return filter_pass(lot_file, lots, [&](const LotRecord& lot, bool* keep) {
    *keep = single_text(lot.breed_factor) == factor_text;
    return Status::Ok();
  });
}

}  // namespace closeout
