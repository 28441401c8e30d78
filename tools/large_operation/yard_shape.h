#pragma once
// What one generated yard looks like: its size, how often its lots are fed
// and the quirks of real record files that it carries.

#include <cstdint>
#include <string>

namespace closeout::large_operation {

struct YardShape {
  std::string folder;      // under the folder that stands for drive C
  std::string lot_prefix;  // lot names are prefix, year and number: "B07-0042"
  int first_year = 2004;
  int last_year = 2023;
  int lots_per_year = 100;
  int feeding_interval_days = 7;  // days between two issues of a feed to a lot
  bool wet_distillers = false;    // a fifth feed in the ration
  std::uint64_t seed = 1;

  bool windows_names = false;        // file names in upper case: LOTFILE.YBX
  bool capitalised_rations = false;  // "Corn": a lower-case reference feed is not found here
  bool no_ration_file = false;
  bool no_treatment_files = false;   // neither veteri.nfv nor medica.nfv
  bool pens_as_lot_names = false;    // lots named after their pen, the same name every year
  bool nothing_closed = false;       // every lot still on feed: none can be selected
  bool cut_short = false;            // every file ends in a partial record
  double odd_amount_chance = 0;      // fed amounts such as "-1.25E+02", "12 bu" or blank
  double blank_name_chance = 0;      // lots entered without a name
  bool feed_in_random_lot_order = false;  // feed issues shuffled: no two in a row need be of one lot
};

// What a yard holds once written.
struct YardCounts {
  std::uint64_t lots = 0;
  std::uint64_t feed_issues = 0;
  std::uint64_t treatments = 0;  // vet and medicine records
  std::uint64_t sales = 0;
};

}  // namespace closeout::large_operation
