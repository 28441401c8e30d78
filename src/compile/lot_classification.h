#pragma once
// Which choice of each criterion a lot falls under, by the very tests that
// the first selection and the filters apply: a lot shown under a group is a
// lot that the criterion naming that group keeps.

#include <string>
#include <string_view>

#include "compile/choices.h"
#include "records/lot_record.h"

namespace closeout {

// The four characters the year range is compared with: the end of the
// start date ("MM/DD/YYYY").
std::string_view start_year(const LotRecord& lot);

// Month started: the first two characters of the start date.
bool started_in(const LotRecord& lot, const Month& month);

// Age started: the lot's age code, trimmed.
bool has_age_code(const LotRecord& lot, std::string_view code);

// Breed type: factors are compared as their seven-digit texts.
std::string breed_factor_text(float factor);

// The choice each test picks for the lot; null when none does. Genders are
// tried in the order of their list, which puts a lot of bulls alone under
// Bulls and not under Mixed.
const Month* month_of(const LotRecord& lot);
const Gender* gender_of(const LotRecord& lot);
const InWeightClass* in_weight_class_of(const LotRecord& lot);
const AgeClass* age_class_of(const LotRecord& lot);
const BreedType* breed_type_of(const LotRecord& lot);
// The facility type whose factor equals the factor of the lot's facility.
const FacilityType* facility_type_of(float facility_factor);

}  // namespace closeout
