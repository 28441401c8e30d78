#pragma once
// The criteria as a run uses them, parsed once at its start: texts the
// record files are compared with (Windows-1252, trimmed, case folded where
// the comparison ignores case) and the choices the texts name.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "compile/choices.h"
#include "compile/criteria.h"
#include "compile/year_range.h"

namespace closeout {

struct ParsedCriteria {
  YearReading years;
  std::string origin;  // trimmed, lower case; blank: no origin filter

  // Choices are named as find_choice finds them (trimmed, case ignored); a
  // run never parses a text that names none (see settle_choices).
  // Null: no facility filter.
  const FacilityType* facility = nullptr;

  // Absent: a blank text, no filter. "" for a text that names no class: only
  // lots whose age code is blank stay.
  std::optional<std::string> age_code;
  // Absent: a blank text, no filter. "" for a text that names no type, which
  // no lot's factor text equals: every lot is excluded.
  std::optional<std::string> breed_factor_text;

  // Null: no filter pass.
  const Gender* gender = nullptr;
  const InWeightClass* in_weight = nullptr;
  const Month* month = nullptr;

  std::string reference_feed;  // trimmed, lower case; blank: none
  double roughage_fraction = 0.12;  // Diet Roughage % x 0.01; 0.12 below 0.1

  std::string default_directory;                     // trimmed, upper case
  std::vector<std::string> further_directories;  // trimmed, upper case; blank: left out
};

ParsedCriteria parse_criteria(const Criteria& criteria);

// Puts each choice box (facility, age started, gender, in-weight, month,
// breed type) that names a choice to that choice's own text ("  steers"
// becomes "Steers"). Returns a message for each non-blank box that names no
// choice, naming the box and its choices; the run does not start then.
std::vector<std::string> settle_choices(Criteria* criteria);

// A directory text as the run uses it: trimmed, upper case (Windows-1252).
std::string directory_text(std::string_view utf8);

}  // namespace closeout
