#pragma once
// What the user asks a compile run for: the texts of the criteria, exactly
// as entered (UTF-8). The run parses them once, at its start (see
// ParsedCriteria); nothing else of a window or a command line reaches it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace closeout {

// Where the operation's own records are, when nothing else is said.
inline constexpr std::string_view kDefaultDirectory = "C:\\DEREZEZ";

// The further directory boxes of the criteria window. The command line may
// give more (a consultant pools many yards); the window never does.
inline constexpr std::size_t kFurtherDirectoryBoxes = 16;

struct Criteria {
  std::string start_year;
  std::string end_year;
  std::string origin;
  std::string diet_roughage = "12";
  std::string facility;
  std::string age_started;
  std::string gender;
  std::string in_weight;
  std::string month_started;
  std::string reference_feed;
  std::string breed_type;
  // Read from the last to the first, after the default directory; blank ones
  // are passed over.
  std::vector<std::string> further_directories = std::vector<std::string>(kFurtherDirectoryBoxes);
  std::string default_directory{kDefaultDirectory};
};

}  // namespace closeout
