#include "compile/parsed_criteria.h"

#include "records/number_text.h"
#include "records/text.h"

namespace closeout {
namespace {

// The criterion as Windows-1252 bytes, trimmed.
std::string trimmed_criterion(std::string_view utf8) {
  return std::string(trim_spaces(utf8_to_cp1252(utf8)));
}

template <typename Choice, std::size_t N>
const Choice* named(const std::array<Choice, N>& choices, std::string_view utf8) {
  return find_choice(choices, trimmed_criterion(utf8));
}

}  // namespace

std::string directory_text(std::string_view utf8) {
  return to_upper_cp1252(trim_spaces(utf8_to_cp1252(utf8)));
}

ParsedCriteria parse_criteria(const Criteria& criteria) {
  ParsedCriteria parsed;
  parsed.years = read_year_range(criteria);
  parsed.origin = folded(trimmed_criterion(criteria.origin));

  parsed.facility = find_choice(kFacilityTypes, criteria.facility);
  parsed.facility_text = criteria.facility;

  if (const std::string age = trimmed_criterion(criteria.age_started); !age.empty()) {
    const AgeClass* age_class = find_choice(kAgeClasses, age);
    parsed.age_code = age_class ? std::string(age_class->code) : "";
  }
  if (const std::string breed = trimmed_criterion(criteria.breed_type); !breed.empty()) {
    const BreedType* type = find_choice(kBreedTypes, breed);
    parsed.breed_factor_text = type ? single_text(type->factor) : "";
  }
  parsed.gender = named(kGenders, criteria.gender);
  parsed.in_weight = named(kInWeightClasses, criteria.in_weight);
  parsed.month = named(kMonths, criteria.month_started);

  parsed.reference_feed = folded(trimmed_criterion(criteria.reference_feed));
  parsed.diet_roughage = criteria.diet_roughage;

  parsed.default_directory = directory_text(criteria.default_directory);
  for (std::size_t i = 0; i < parsed.further_directories.size(); ++i) {
    parsed.further_directories[i] = directory_text(criteria.further_directories[i]);
  }
  return parsed;
}

}  // namespace closeout
