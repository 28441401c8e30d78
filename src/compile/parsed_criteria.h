#pragma once
// The criteria as a run uses them, parsed once at its start: texts the
// record files are compared with (Windows-1252, trimmed, case folded where
// the comparison ignores case) and the choices the texts name.

#include <array>
#include <optional>
#include <string>

#include "compile/choices.h"
#include "compile/criteria.h"
#include "compile/year_range.h"

namespace closeout {

struct ParsedCriteria {
  YearReading years;
  std::string origin;  // trimmed, lower case; blank: no origin filter

  // The facility type named exactly (untrimmed), or null: a text that names
  // no type runs no facility filter, and the run empties the facility box.
  const FacilityType* facility = nullptr;
  std::string facility_text;  // as entered

  // Absent: a blank text, no filter. "" for a text that names no class: only
  // lots whose age code is blank stay.
  std::optional<std::string> age_code;
  // Absent: a blank text, no filter. "" for a text that names no type, which
  // no lot's factor text equals: every lot is excluded.
  std::optional<std::string> breed_factor_text;

  // Null for a blank text or one that names no choice (compared trimmed):
  // no filter pass.
  const Gender* gender = nullptr;
  const InWeightClass* in_weight = nullptr;
  const Month* month = nullptr;

  std::string reference_feed;  // trimmed, lower case; blank: none
  std::string diet_roughage;   // as entered

  std::string default_directory;                     // trimmed, upper case
  std::array<std::string, 16> further_directories;   // trimmed, upper case; blank: left out
};

ParsedCriteria parse_criteria(const Criteria& criteria);

// A directory text as the run uses it: trimmed, upper case (Windows-1252).
std::string directory_text(std::string_view utf8);

}  // namespace closeout
