/*
 * Finds the choice of each criterion that a lot falls under. Each classifier tries its list from
 * choices.h in order and returns the first entry whose test keeps the lot, or null. The tests are
 * the ones the filters use.
 */
#include "compile/lot_classification.h"

#include <array>

#include "records/number_text.h"
#include "records/text.h"

namespace closeout {

std::string_view start_year(const LotRecord& lot) {
  const std::string_view date = lot.start_date;
  // Takes the last four characters; a date shorter than four characters is returned whole.
  return date.size() >= 4 ? date.substr(date.size() - 4) : date;
}

// Compares at most the first two characters with the month's number; a start date shorter than two
// characters is compared whole.
bool started_in(const LotRecord& lot, const Month& month) { return lot.start_date.compare(0, 2, month.number) == 0; }

bool has_age_code(const LotRecord& lot, std::string_view code) { return trim_spaces(lot.age_code) == code; }

std::string breed_factor_text(float factor) { return single_text(factor); }

const Month* month_of(const LotRecord& lot) {
  for (const Month& month : kMonths) {
    if (started_in(lot, month)) return &month;
  }
  return nullptr;
}

const Gender* gender_of(const LotRecord& lot) {
  for (const Gender& gender : kGenders) {
    if (gender.test(lot)) return &gender;
  }
  return nullptr;
}

const InWeightClass* in_weight_class_of(const LotRecord& lot) {
  for (const InWeightClass& in_weight : kInWeightClasses) {
    if (in_weight.test(lot.in_weight)) return &in_weight;
  }
  return nullptr;
}

const AgeClass* age_class_of(const LotRecord& lot) {
  for (const AgeClass& age : kAgeClasses) {
    if (has_age_code(lot, age.code)) return &age;
  }
  return nullptr;
}

const BreedType* breed_type_of(const LotRecord& lot) {
  // The table's factor texts are built once, on the first call, and reused after that.
  static const std::array<std::string, kBreedTypes.size()> type_texts = [] {
    std::array<std::string, kBreedTypes.size()> texts;
    for (std::size_t i = 0; i < kBreedTypes.size(); ++i) texts[i] = breed_factor_text(kBreedTypes[i].factor);
    return texts;
  }();
  const std::string lot_text = breed_factor_text(lot.breed_factor);
  for (std::size_t i = 0; i < kBreedTypes.size(); ++i) {
    if (type_texts[i] == lot_text) return &kBreedTypes[i];
  }
  return nullptr;
}

const FacilityType* facility_type_of(float facility_factor) {
  for (const FacilityType& type : kFacilityTypes) {
    // Exact float equality: a factor that differs from every type's factor in any bit gets null.
    if (type.factor == facility_factor) return &type;
  }
  return nullptr;
}

}  // namespace closeout
