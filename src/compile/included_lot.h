#pragma once
// One lot of a run's lot list: where it comes from, what it is, and the
// totals of its own records.

#include <cstdint>
#include <string>
#include <string_view>

#include "compile/choices.h"
#include "compile/group_key.h"
#include "compile/summary_figures.h"
#include "compile/tally.h"

namespace closeout {

struct IncludedLot {
  std::string directory;      // as the "Not read" lines show a directory
  std::uint64_t record = 0;   // its record number in the lot file, from 1
  std::string name;           // texts trimmed and shown as UTF-8
  std::string start_date;
  std::string origin;
  std::string facility;       // the lot's facility name
  const FacilityType* facility_type = nullptr;  // null: none fits
  const Gender* gender = nullptr;
  const InWeightClass* in_weight = nullptr;
  const AgeClass* age_started = nullptr;
  const BreedType* breed_type = nullptr;
  Tally tally;
  SummaryFigures figures;  // of its tally, once the run is done
};

// The choice's name, or "(none)".
template <typename Choice>
std::string_view choice_shown(const Choice* choice) {
  return choice ? choice->name : kNoGroup;
}

}  // namespace closeout
