/*
 * Turns the criteria as typed (UTF-8) into the texts and choices a run compares record files with.
 * settle_choices runs first: it rewrites each choice box to its choice's own name or collects a
 * message, and a run with messages does not start. parse_criteria then converts every text to
 * trimmed Windows-1252, folds case where the comparison ignores it, and looks each choice up in
 * its table.
 */
#include "compile/parsed_criteria.h"

#include "compile/lot_classification.h"
#include "records/number_text.h"
#include "records/text.h"

namespace closeout {
namespace {

// The criterion as Windows-1252 bytes, trimmed.
std::string trimmed_criterion(std::string_view utf8) {
  return std::string(trim_spaces(utf8_to_cp1252(utf8)));
}

// Settles one box; a message when it names no choice.
template <typename Choice, std::size_t N>
void settle(const char* box, const std::array<Choice, N>& choices, std::string* text,
            std::vector<std::string>* messages) {
  // A blank box is left as typed and gives no message.
  if (trim_spaces(*text).empty()) return;
  if (const Choice* choice = find_choice(choices, *text)) {
    *text = std::string(choice->name);
    return;
  }
  messages->push_back(std::string(box) + " \"" + utf8_for_display(trim_spaces(*text)) +
                      "\" is not one of the choices " + listed_choices(choices) +
                      ". Choose one or leave the box blank.");
}

// The fraction of roughage the Diet Roughage % box gives: entry x 0.01,
// 0.12 below 0.1.
double roughage_fraction(const std::string& roughage_entry) {
  // The entry is a percentage: "15" gives 0.15. "5" gives 0.05, which is below 0.1, so 0.12 is
  // used instead.
  const double fraction = number_from_text(roughage_entry) * 0.01;
  return fraction >= 0.1 ? fraction : 0.12;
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

  // A blank text leaves age_code absent, so no age filter runs. A text that names no class gives
  // the empty code.
  if (const std::string age = trimmed_criterion(criteria.age_started); !age.empty()) {
    const AgeClass* age_class = find_choice(kAgeClasses, age);
    parsed.age_code = age_class ? std::string(age_class->code) : "";
  }
  if (const std::string breed = trimmed_criterion(criteria.breed_type); !breed.empty()) {
    const BreedType* type = find_choice(kBreedTypes, breed);
    // Breed type follows the same rule as age: the value is absent when the text is blank, and is
    // the empty text when no type is named.
    parsed.breed_factor_text = type ? breed_factor_text(type->factor) : "";
  }
  parsed.gender = find_choice(kGenders, criteria.gender);
  parsed.in_weight = find_choice(kInWeightClasses, criteria.in_weight);
  parsed.month = find_choice(kMonths, criteria.month_started);

  parsed.reference_feed = folded(trimmed_criterion(criteria.reference_feed));
  parsed.roughage_fraction = roughage_fraction(criteria.diet_roughage);

  parsed.default_directory = directory_text(criteria.default_directory);
  for (const std::string& text : criteria.further_directories) {
    parsed.further_directories.push_back(directory_text(text));
  }
  return parsed;
}

std::vector<std::string> settle_choices(Criteria* criteria) {
  std::vector<std::string> messages;
  // The messages come back in this box order.
  settle("Facility:", kFacilityTypes, &criteria->facility, &messages);
  settle("Age Started:", kAgeClasses, &criteria->age_started, &messages);
  settle("Gender:", kGenders, &criteria->gender, &messages);
  settle("In-Weight:", kInWeightClasses, &criteria->in_weight, &messages);
  settle("Month:", kMonths, &criteria->month_started, &messages);
  settle("Breed Type:", kBreedTypes, &criteria->breed_type, &messages);
  return messages;
}

}  // namespace closeout
