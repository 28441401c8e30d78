/*
 * Writes test records for two data directories, DEREZEZ and PEN2, under a drive folder, and builds
 * the Criteria that reach both. LotShape rows carry each lot's fixed traits. lot_of fills the
 * remaining figures from a running seed. graded_sale adds grade and carcass counts to a plain
 * sale. write_varied_operation gathers each directory's files and passes them to
 * write_data_directory.
 */
#include "support/varied_operation.h"

#include <limits>
#include <string>

#include "support/data_directory_writer.h"

namespace closeout::test_support {
namespace {

// The traits lot_of copies unchanged into the record; all other lot figures come from the seed.
struct LotShape {
  const char* name;
  const char* start_date;
  float steers, heifers, bulls;
  std::int32_t head_in;
  float in_weight;
  const char* age_code;
  float breed_factor;
  const char* facility;
  const char* origin;
};

// Figures that differ from lot to lot and whose float sums round.
LotRecord lot_of(const LotShape& shape, int seed) {
  LotRecord lot = closed_lot(shape.name, shape.start_date);
  lot.steer_count = shape.steers;
  lot.heifer_count = shape.heifers;
  lot.bull_count = shape.bulls;
  lot.head_in = shape.head_in;
  lot.in_weight = shape.in_weight;
  lot.age_code = shape.age_code;
  lot.breed_factor = shape.breed_factor;
  lot.facility_name = shape.facility;
  lot.origin = shape.origin;
  // Each figure is a base plus a multiple of the seed, so no two lots match; seed 1 gives
  // purchase_weight 60000.3 + 1111.1 = 61111.4 and head_days 15017.
  const float s = static_cast<float>(seed);
  lot.purchase_weight = 60000.3f + 1111.1f * s;
  lot.purchase_cost = 700000000LL + 12345678LL * seed;
  lot.gain = 30000.7f + 333.3f * s;
  lot.head_days = 15000 + 17 * seed;
  lot.income = 1400000000LL + 9876543LL * seed;
  lot.feed_cost = 200000000LL + 555555LL * seed;
  lot.other_cost_1 = 3000000LL + 7LL * seed;
  lot.other_cost_2 = 1000001LL * seed;
  lot.feed_dry_matter = 216000.1f + 0.7f * s;
  lot.deads = 1.5f + s;
  // The two sold counts add to head_in - 1.5, with quarter-head fractions in the float sums; for
  // D5, whose head_in is 0, sold_count_1 is -2.25.
  lot.sold_count_1 = static_cast<float>(shape.head_in) - 2.25f;
  lot.sold_count_2 = 0.75f;
  lot.realizer_count_1 = 0.5f * s;
  return lot;
}

// A sale with half a head in the second sale count, quality and yield grade counts and a dressing
// fraction that shift with the seed, and carcass counts adding to head - 0.25.
MarketRecord graded_sale(const std::string& lot, float head, float weight, int seed) {
  MarketRecord sold = sale(lot, head, weight);
  sold.sale_head_count[1] = 0.5f;
  sold.quality_grade_count = {static_cast<std::int16_t>(10 + seed), 20, 30, 8};
  sold.yield_grade_count = {1, 2, 3, 4, 5, static_cast<std::int16_t>(6 + seed), 7};
  sold.dressing_fraction = 0.61f + 0.01f * static_cast<float>(seed);
  sold.carcass_head_count = {head - 1, 0.5f, 0.25f};
  return sold;
}

}  // namespace

void write_varied_operation(const std::filesystem::path& drive) {
  constexpr float kNotANumber = std::numeric_limits<float>::quiet_NaN();
  // Seeds follow row order, so OPEN gets seed 3 and D5 gets seed 6. The rows include a start month
  // of 13, a NaN in-weight, a lot of no head, and facilities and origins that differ only in case
  // or surrounding spaces.
  const LotShape derezez[] = {
      {"D1", "03/15/2004", 100, 0, 0, 100, 450, "c", 1.0f, "PEN A", "Salina"},
      {"D2", "11/02/2003", 0, 80, 0, 80, 950, "m", 1.2f, "barn", " SALINA "},
      {"OPEN", "03/15/2004", 60, 0, 0, 60, 500, "c", 1.0f, "PEN A", "Salina"},
      {"D3", "13/01/2005", 0, 0, 50, 50, kNotANumber, "x", 0.5f, "ODD", "Dodge"},
      {"D4", "01/20/2004", 10, 10, 0, 20, 700, "y", 1.1f, "NOWHERE", ""},
      {"D5", "05/05/2004", 0, 0, 0, 0, 1100, "l", 0.95f, "PEN A", "Pratt"},
  };
  DataDirectoryFiles home;
  // "PEN A" and "pen a" are separate records with different factors, and lot D2's "barn" matches
  // "BARN" only when case is ignored.
  home.facilities = {FacilityRecord{"PEN A", 0.97f}, FacilityRecord{"BARN", 0.9f}, FacilityRecord{"pen a", 1.0f},
                     FacilityRecord{"ODD", 0.5f}};
  home.rations = {RationRecord{"hay", 9}, RationRecord{"Corn", 2.5f}};
  int seed = 0;
  // ++seed gives the first lot seed 1, and seed keeps counting into PEN2, so P1 and P2 get seeds 7
  // and 8.
  for (const LotShape& shape : derezez) home.lots.push_back(lot_of(shape, ++seed));
  home.lots[2].closing_figure_1 = 5;  // still on feed
  home.feeds = {feed_issue("corn", "D1", "-1000.3", "-120.07"), feed_issue("hay", "D1", "-50", "-5"),
                feed_issue("CORN ", "D2", "-2000.1", "-240.13"), feed_issue("corn", "D1", "-333.3", "-40.01"),
                feed_issue("corn", "D4", "-777.7", "-93.3"),      feed_issue("corn", "D5", "-10.1", "-1.21"),
                feed_issue("corn", "OPEN", "-99", "-9")};
  home.vet = {treatment("D1", 250.125), treatment("D3", 17.5), treatment("D2", 0.01)};
  home.medicine = {treatment("D1", 99.99), treatment("D4", 3.33)};
  // D1 has two sales, at seeds 1 and 4; OPEN, D4 and D5 have none.
  home.market = {graded_sale("D1", 97.75f, 1250.5f, 1), graded_sale("D2", 77.25f, 1180.25f, 2),
                 graded_sale("D3", 47.5f, 1400.75f, 3), graded_sale("D1", 0.5f, 999.9f, 4)};
  home.operator_record = OperatorRecord{"Varied Feeders", "Box 1", "6205550100", "", ""};
  write_data_directory(drive / "DEREZEZ", home);

  const LotShape pen2[] = {
      {"P1", "07/07/2004", 120, 0, 0, 120, 820, "y", 1.0f, "pen a", "Hays"},
      {"P2", "02/02/2005", 0, 90, 0, 90, 640, "c", 1.0f, "PEN A", "salina"},
  };
  DataDirectoryFiles second;
  second.facilities = {FacilityRecord{"PEN A", 0.99f}};
  second.rations = {RationRecord{"corn", 3.0f}};
  for (const LotShape& shape : pen2) second.lots.push_back(lot_of(shape, ++seed));
  second.feeds = {feed_issue("corn", "P2", "-1500.9", "-180.11"), feed_issue("corn", "P1", "-123.4", "-14.8"),
                  feed_issue("corn", "P2", "-0.1", "-0.01")};
  second.vet = {treatment("P1", 12.34)};
  second.market = {graded_sale("P1", 117.5f, 1300.1f, 5), graded_sale("P2", 88.25f, 1210.3f, 6)};
  write_data_directory(drive / "PEN2", second);
}

Criteria varied_operation_criteria() {
  Criteria criteria;
  criteria.start_year = "2000";
  criteria.end_year = "2010";
  criteria.reference_feed = "corn";
  criteria.further_directories[0] = "C:\\PEN2";
  return criteria;
}

}  // namespace closeout::test_support
