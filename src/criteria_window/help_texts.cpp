/*
 * Maps a caption index to its help sentence through a fixed table of twelve entries, ordered as
 * Label1(0) to Label1(11). Entry 8 holds nullptr because that caption has no explanation.
 */
#include "criteria_window/help_texts.h"

#include <array>

const char* caption_help_text(int index) {
  // A static constexpr table of string literals, so the returned pointers stay valid for the whole
  // program.
  static constexpr std::array<const char*, 12> kTexts = {
      "Indicate the year with 4 digets to start the summary.",
      "Indicate the year with 4 digets to end the summary.",
      "Indicate the lot / cattle origin to sort data on or leave blank.",
      "Indicate the facility to sort data on or leave blank.",
      "Indicate the age cattle were started on feed to sort data on or leave blank.",
      "Indicate the gender of cattle to sort data on or leave blank.",
      "Indicate the in-weight to sort data on or leave blank.",
      "Indicate the month cattle were started on feed to sort data on or leave blank.",
      nullptr,  // the market-data note explains itself
      "Indicate a reference feed to specifically summarize in report, for instance corn, or "
      "leave blank.  Note that to make this reference feed work you will need to give all "
      "directories that are to be searched a feed with this name.",
      "Indicate the breed type of cattle to sort data on or leave blank.",
      "Indicate the percent roughage in the ration.  For instance, a ration that is 15% "
      "roughage should be indicated as '15'.  If a value less than 10 is indicated the program "
      "will figure a minimum of 12.",
  };
  // An index outside 0 to 11, such as -1 or 12, returns nullptr just like entry 8, so a caller
  // needs only a single null check before showing anything.
  if (index < 0 || index >= static_cast<int>(kTexts.size())) return nullptr;
  return kTexts[static_cast<std::size_t>(index)];
}
