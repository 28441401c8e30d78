#pragma once
// How a compile run ended.

namespace closeout {

enum class RunOutcome {
  report,                      // the figures of the lots that fit
  no_lots,                     // "There were no lots that fit your criterea."
  start_year_missing,          // "Indicate a year to start the summary."
  end_year_missing,            // "Indicate a year to end the summary."
  default_directory_unusable,  // message names the directory
  criterion_not_a_choice,      // message names each box and its choices; nothing was read
};

}  // namespace closeout
