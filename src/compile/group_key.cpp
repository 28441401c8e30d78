/*
 * Holds the texts of each breakdown key (the name the command line uses, the caption over its
 * groups and the note under its table) and turns a group into its column heading.
 */
#include "compile/group_key.h"

#include <vector>

#include "compile/choices.h"

namespace closeout {

std::string_view group_key_name(GroupKey key) {
  switch (key) {
    case GroupKey::year: return "year";
    case GroupKey::month: return "month";
    case GroupKey::gender: return "gender";
    case GroupKey::in_weight: return "in-weight";
    case GroupKey::age: return "age";
    case GroupKey::breed: return "breed";
    case GroupKey::facility: return "facility";
    case GroupKey::origin: return "origin";
    case GroupKey::directory: return "directory";
    case GroupKey::thirds: return "thirds";
  }
  // Reached only for a value that no case names.
  return "";
}

std::optional<GroupKey> group_key_named(std::string_view name) {
  for (GroupKey key : kGroupKeys) {
    // Keys are tried in kGroupKeys order, and the first whose name names_choice accepts is
    // returned; no match gives nullopt.
    if (names_choice(name, group_key_name(key))) return key;
  }
  return std::nullopt;
}

std::string listed_group_keys() {
  std::vector<std::string> names;
  // The names follow kGroupKeys order, the same order group_key_named tries them in.
  for (GroupKey key : kGroupKeys) names.emplace_back(group_key_name(key));
  return listed(names);
}

std::string_view group_key_caption(GroupKey key) {
  switch (key) {
    case GroupKey::year: return "Year started";
    case GroupKey::month: return "Month started";
    case GroupKey::gender: return "Gender";
    case GroupKey::in_weight: return "In-weight";
    case GroupKey::age: return "Age started";
    case GroupKey::breed: return "Breed type";
    case GroupKey::facility: return "Facility type";
    case GroupKey::origin: return "Origin";
    case GroupKey::directory: return "Directory";
    case GroupKey::thirds: return "Thirds by return per head";
  }
  return "";
}

std::string_view group_key_note(GroupKey key) {
  switch (key) {
    // The Mixed test passes any lot with bulls (lot_classification.h).
    case GroupKey::gender: return "Bulls-only lots, which the Mixed criterion also keeps, are under Bulls.";
    // A Facility criterion keeps a lot whose facility its facility file does not list.
    case GroupKey::facility:
      return "Lots whose facility is not in their facility file, which every Facility criterion keeps, are under "
             "(none).";
    // Keys other than gender and facility get an empty note.
    default: return "";
  }
}

std::string group_heading(GroupKey key, std::string_view group) {
  std::string heading(group);
  // Only real in-weight classes get the unit: "400" becomes "400 lb", while "(none)" and "All"
  // stay as they are.
  if (key == GroupKey::in_weight && group != kNoGroup && group != kAllGroup) heading += " lb";
  return heading;
}

}  // namespace closeout
