#pragma once
// The texts of the criteria window's controls, exactly as the controls hold
// them (UTF-8). The compile run reads nothing else from the window.

#include <array>
#include <string>

namespace closeout {

struct Criteria {
  // Text1(0) start year, Text1(1) end year, Text1(2) origin, Text1(3) diet roughage %.
  std::array<std::string, 4> text1{"", "", "", "12"};
  // Combo1(0) facility, (1) age started, (2) gender, (3) in-weight, (4) month,
  // (5) reference feed, (6) breed type.
  std::array<std::string, 7> combo1{};
  // Text2(0..15) further directories, Text2(16) the default directory.
  std::array<std::string, 17> text2{};

  Criteria() { text2[16] = "C:\\DEREZEZ"; }
};

}  // namespace closeout
