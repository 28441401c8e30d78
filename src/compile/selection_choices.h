#pragma once
// What the facility, age and breed criteria turn into during one run. Each
// directory sets them again from the criteria; a text that is in no table
// leaves them unset for the whole run (the texts do not change).

#include <optional>
#include <string>

namespace closeout {

struct SelectionChoices {
  std::string facility_text;  // Combo1(0) as typed (UTF-8); emptied when it is no facility type
  bool facility_text_emptied = false;
  std::optional<float> facility_factor;
  std::optional<std::string> age_code;
  std::optional<float> breed_factor;
};

}  // namespace closeout
