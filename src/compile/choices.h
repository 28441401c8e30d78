#pragma once
// The choices of the facility, age started, gender, in-weight, month started
// and breed type criteria, with what each one means for a lot. The filters,
// the criteria window's drop-down lists and the command line's help all read
// these tables, in this order.

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "records/lot_record.h"

namespace closeout {

// Whether `text` names the choice `name` (ASCII): the same letters once the
// spaces around it are trimmed, case ignored.
bool names_choice(std::string_view text, std::string_view name);

struct FacilityType {
  std::string_view name;
  float factor;  // the facility file's factor for facilities of this type
};
inline constexpr std::array<FacilityType, 4> kFacilityTypes{{
    {"Open Lot", 0.97f}, {"Windbreak", 0.99f}, {"Shelter", 1.0f}, {"Confinement", 0.9f}}};

struct AgeClass {
  std::string_view name;
  std::string_view code;  // the lot's age code, trimmed
};
inline constexpr std::array<AgeClass, 4> kAgeClasses{{
    {"Calves", "c"}, {"Yearling", "y"}, {"Long Yearlings", "l"}, {"Mature", "m"}}};

struct Gender {
  std::string_view name;
  bool (*test)(const LotRecord& lot);
};
extern const std::array<Gender, 4> kGenders;

// A band of in-weights per head: low or more and below high. The open ends
// (-infinity, +infinity) test nothing, so that an infinite in-weight still
// belongs to the highest (or the lowest) class.
struct InWeightClass {
  std::string_view name;
  float low;
  float high;
  bool test(float in_weight) const {
    constexpr float kOpen = std::numeric_limits<float>::infinity();
    return (low == -kOpen || in_weight >= low) && (high == kOpen || in_weight < high);
  }
};
inline constexpr float kOpenEnd = std::numeric_limits<float>::infinity();
inline constexpr std::array<InWeightClass, 7> kInWeightClasses{{
    {"400", -kOpenEnd, 500}, {"500", 500, 600}, {"600", 600, 700}, {"700", 700, 800},
    {"800", 800, 900}, {"900", 900, 1000}, {"1000", 1000, kOpenEnd}}};

struct Month {
  std::string_view name;
  std::string_view number;  // the first two characters of a start date
};
inline constexpr std::array<Month, 12> kMonths{{
    {"January", "01"}, {"February", "02"}, {"March", "03"}, {"April", "04"}, {"May", "05"}, {"June", "06"},
    {"July", "07"}, {"August", "08"}, {"September", "09"}, {"October", "10"}, {"November", "11"},
    {"December", "12"}}};

struct BreedType {
  std::string_view name;
  float factor;  // the lot's breed factor, compared as its seven-digit text
};
inline constexpr std::array<BreedType, 4> kBreedTypes{{
    {"Beef", 1.0f}, {"Beef x Dairy", 1.1f}, {"Dairy", 1.2f}, {"Brahma x", 0.95f}}};

// The choice that `text` names: the same letters once spaces around it are
// trimmed, case ignored ("  steers" names Steers). Null for any other text.
template <typename Choice, std::size_t N>
const Choice* find_choice(const std::array<Choice, N>& choices, std::string_view text) {
  for (const Choice& choice : choices) {
    if (names_choice(text, choice.name)) return &choice;
  }
  return nullptr;
}


// The names of the choices, in order.
template <typename Choice, std::size_t N>
std::vector<std::string> choice_names(const std::array<Choice, N>& choices) {
  std::vector<std::string> names;
  for (const Choice& choice : choices) names.emplace_back(choice.name);
  return names;
}

// "A, B, C or D".
std::string listed(const std::vector<std::string>& names);

// The names of the choices, listed.
template <typename Choice, std::size_t N>
std::string listed_choices(const std::array<Choice, N>& choices) {
  return listed(choice_names(choices));
}

}  // namespace closeout
