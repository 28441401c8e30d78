/*
 * Builds a fixed sample operation of three yards covering 2014 to 2023. For each yard, add_lot
 * draws every lot from the yard's seeded SplitMix and appends that lot's sales, feed issues and
 * treatments to in-memory YardFiles vectors, which write_yard then writes out file by file.
 * Records are therefore grouped lot by lot, not by date. Draws happen in a fixed order within each
 * lot, so reordering calls changes every later record. The first yard's folder also receives the
 * operator file and a two-entry directory list.
 */
#include "tools/sample_operation.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/directory_list.h"
#include "tools/record_writer/record_writer.h"
#include "tools/split_mix.h"

namespace closeout::sample {
namespace {

using record_writer::dollars;
using record_writer::write_records;

constexpr int kFirstYear = 2014;
constexpr int kLastYear = 2023;

// Fed cattle price ($/cwt) and corn price ($/bushel) by year, roughly as the
// markets went; feeder prices and feed costs follow from them.
constexpr std::array<double, 10> kFedPrice = {155, 150, 122, 120, 117, 116, 108, 122, 142, 175};
// Both tables are indexed by year minus kFirstYear, so their ten entries must match the years from
// kFirstYear to kLastYear.
constexpr std::array<double, 10> kCornPrice = {4.1, 3.7, 3.4, 3.4, 3.5, 3.8, 3.6, 5.5, 6.5, 6.2};

struct Facility {
  const char* name;
  float factor;  // 0.97 open lot, 0.99 windbreak, 1 shelter, 0.9 confinement
};

struct Yard {
  const char* folder;
  bool windows_names;  // file names in upper case, as copied from Windows
  const char* lot_prefix;
  int lots_per_year;
  bool wet_distillers;  // fed from 2018 on
  // Each yard has its own generator, so one yard's records do not depend on another's.
  std::uint64_t seed;
  std::vector<Facility> facilities;
};

struct Feed {
  const char* name;
  float pound_factor;  // pounds per unit of a feed record's amount
};
// The ration file of every yard lists all five feeds, including yards that never feed wet
// distillers.
const std::array<Feed, 5> kRations = {{
    {"corn", 56.f},           // bushels
    {"corn silage", 2000.f},  // tons
    {"alfalfa hay", 1.f},     // pounds
    {"supplement", 1.f},      // pounds
    {"wet distill", 2000.f},  // tons, fed in some yards only
}};

const std::array<const char*, 9> kOrigins = {
    "Dodge City", "Salina Sale", "Ranch Direct", "Oklahoma City", "TEXAS",
    "Montana",    "Order Buyer", "Pratt Auction", "Nebraska"};

std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// 7 gives "07" and 12 gives "12".
std::string two_digits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string lower_ascii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

double round_to(double value, double step) { return std::round(value / step) * step; }

// Everything written for one yard.
struct YardFiles {
  // Filled lot by lot in the order add_lot appends, then written one vector per file.
  std::vector<LotRecord> lots;
  std::vector<FeedRecord> feeds;
  std::vector<TreatmentRecord> vets;
  std::vector<TreatmentRecord> medicines;
  std::vector<MarketRecord> sales;
};

// A lot name as a feed, vet or market record may carry it: now and then with
// a leading space, as typed by hand.
std::string as_typed(SplitMix& random, const std::string& lot_name) {
  // A leading space on 10% of names.
  return random.chance(0.1) ? " " + lot_name : lot_name;
}

// Splits a lot's total dry matter across the feeds, each feed written as `issues` records of
// roughly equal size.
void add_feed_issues(SplitMix& random, const std::string& lot_name, int year_index,
                     double dry_matter, bool wet_distillers, YardFiles* files) {
  struct Share {
    const Feed& feed;
    double dry_matter_share;
    double dry_matter_content;
    double cost_per_unit;
    int issues;
  };
  const double corn = kCornPrice[static_cast<std::size_t>(year_index)];
  // Corn takes 0.64 of the dry matter, or 0.52 with wet distillers, so the shares total 0.95
  // either way. Silage and hay costs rise with each year.
  std::vector<Share> shares = {
      {kRations[0], wet_distillers ? 0.52 : 0.64, 0.86, corn, random.between(3, 5)},
      {kRations[1], 0.18, 0.35, 38.0 + 2.0 * year_index, random.between(1, 2)},
      {kRations[2], 0.08, 0.88, 0.06 + 0.002 * year_index, 1},
      {kRations[3], 0.05, 0.90, 0.17, 1},
  };
  if (wet_distillers) shares.push_back({kRations[4], 0.12, 0.33, 55.0, random.between(1, 2)});

  for (const Share& share : shares) {
    // For example, 300000 lb of dry matter at a corn share of 0.64 and a content of 0.86 gives
    // about 223256 lb fed, or about 3987 bushels.
    const double as_fed_pounds = dry_matter * share.dry_matter_share / share.dry_matter_content;
    const double units = as_fed_pounds / share.feed.pound_factor;
    for (int i = 0; i < share.issues; ++i) {
      // Each record is its even part plus or minus 10%, so the issues add up only roughly to the
      // units.
      const double part = units / share.issues * random.between(0.9, 1.1);
      const int decimals = share.feed.pound_factor > 1.f ? 1 : 0;
      // Issues to a lot are recorded with a minus sign.
      files->feeds.push_back({share.feed.name, fixed(-part, decimals),
                              fixed(-part * share.cost_per_unit, 2), as_typed(random, lot_name)});
    }
  }
  // A positive amount and cost, and the lot name exactly as written, without as_typed.
  if (random.chance(0.05)) {  // corn hauled back from the bunk
    const double back = round_to(random.between(5, 40), 0.5);
    files->feeds.push_back({"corn", fixed(back, 1), fixed(back * corn, 2), lot_name});
  }
}

// Always writes one vet record priced per head. 40% of lots add a flat vet charge (never with a
// leading space), and each lot gets 0-3 medicine records.
void add_treatments(SplitMix& random, const std::string& lot_name, int head, YardFiles* files) {
  files->vets.push_back({as_typed(random, lot_name), dollars(round_to(head * random.between(11, 19), 0.01))});
  if (random.chance(0.4)) {
    files->vets.push_back({lot_name, dollars(round_to(random.between(45, 180), 0.01))});
  }
  const int medicines = random.between(0, 3);
  for (int i = 0; i < medicines; ++i) {
    files->medicines.push_back({as_typed(random, lot_name), dollars(round_to(random.between(40, 650), 0.01))});
  }
}

// Splits `head` into `parts` whole numbers by the given weights.
std::vector<int> split(int head, const std::vector<double>& weights) {
  // Each count but the last is truncated from head*weight/total, and the last takes the remainder,
  // so the counts sum to head: 10 head over three equal weights give 3, 3 and 4.
  double total = 0;
  for (double w : weights) total += w;
  std::vector<int> counts;
  int given = 0;
  for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
    const int n = static_cast<int>(head * weights[i] / total);
    counts.push_back(n);
    given += n;
  }
  counts.push_back(head - given);
  return counts;
}

void add_sales(SplitMix& random, const std::string& lot_name, int sold, double out_weight,
               bool heifers, YardFiles* files) {
  // Two or three sales for more than 150 head sold, otherwise one or two, split evenly by split.
  const int sales = sold > 150 ? random.between(2, 3) : random.between(1, 2);
  const std::vector<int> heads = split(sold, std::vector<double>(static_cast<std::size_t>(sales), 1.0));
  for (int s = 0; s < sales; ++s) {
    const int head = heads[static_cast<std::size_t>(s)];
    MarketRecord sale;
    sale.lot_name = as_typed(random, lot_name);
    const int tail_end = head > 20 && random.chance(0.3) ? random.between(1, 3) : 0;
    sale.sale_head_count = {static_cast<float>(head - tail_end), static_cast<float>(tail_end), 0.f};
    sale.sale_weight_per_head = static_cast<float>(round_to(out_weight + random.between(-25, 25), 0.1));
    if (random.chance(0.8)) {  // sold on the grid: graded carcasses
      const double choice = random.between(0.55, 0.82);
      const std::vector<int> quality =
          split(head, {random.between(0.0, 0.04), choice, 0.96 - choice, 0.02});
      const std::vector<int> yield = split(head, {0.08, 0.22, 0.25, 0.2, random.between(0.08, 0.15),
                                                  random.between(0.03, 0.08), random.between(0.0, 0.03)});
      for (std::size_t i = 0; i < 4; ++i) sale.quality_grade_count[i] = static_cast<std::int16_t>(quality[i]);
      for (std::size_t i = 0; i < 7; ++i) sale.yield_grade_count[i] = static_cast<std::int16_t>(yield[i]);
      sale.dressing_fraction =
          static_cast<float>(round_to(random.between(0.60, 0.65) + (heifers ? 0.01 : 0.0), 0.0001));
      const int second = head > 30 ? random.between(0, 4) : 0;
      sale.carcass_head_count = {static_cast<float>(head - second), static_cast<float>(second), 0.f};
    }
    files->sales.push_back(sale);
  }
}

// Draws one lot and appends, in this order, its sales (closed lots only), feed issues, treatments
// and finally the lot record.
void add_lot(SplitMix& random, const Yard& yard, int year, int number, YardFiles* files) {
  const int year_index = year - kFirstYear;
  const int month = random.between(1, 12);
  LotRecord lot;
  // Numbers below 10 are padded to two digits and larger ones are not: "B16-07", "B16-12".
  const std::string name = yard.lot_prefix + std::to_string(year % 100) + "-" +
                           (number < 10 ? "0" : "") + std::to_string(number);
  lot.lot_name = name;
  lot.origin = kOrigins[static_cast<std::size_t>(random.between(0, static_cast<int>(kOrigins.size()) - 1))];
  // The day is kept to 1-28 so that every month is valid.
  lot.start_date = two_digits(month) + "/" + two_digits(random.between(1, 28)) + "/" + std::to_string(year);

  // Age class sets the in-weight band and how well the cattle convert feed.
  const double age = random.unit();
  // Pounds of dry matter per pound of gain; dry matter is derived from gain through it.
  double in_weight, conversion;
  if (age < 0.3) {
    lot.age_code = "c", in_weight = random.between(400.0, 600.0), conversion = random.between(5.4, 6.1);
  } else if (age < 0.7) {
    lot.age_code = "y", in_weight = random.between(600.0, 800.0), conversion = random.between(5.8, 6.5);
  } else if (age < 0.9) {
    lot.age_code = "l", in_weight = random.between(800.0, 950.0), conversion = random.between(6.2, 6.8);
  } else {
    lot.age_code = "m", in_weight = random.between(950.0, 1100.0), conversion = random.between(6.5, 7.0);
  }
  in_weight = round_to(in_weight, 0.1);

  const double breed = random.unit();
  lot.breed_factor = breed < 0.55 ? 1.f : breed < 0.75 ? 1.1f : breed < 0.87 ? 1.2f : 0.95f;

  const int head = random.between(60, 250);
  const double sex = random.unit();
  bool heifers = false;
  if (sex < 0.45) {
    lot.steer_count = static_cast<float>(head);
  } else if (sex < 0.8) {
    lot.heifer_count = static_cast<float>(head), heifers = true;
  } else if (sex < 0.95) {
    const int steers = head * random.between(3, 7) / 10;
    lot.steer_count = static_cast<float>(steers), lot.heifer_count = static_cast<float>(head - steers);
  } else if (sex < 0.98) {
    lot.bull_count = static_cast<float>(head);
  } else {
    // Mostly steers, with 2-12 bulls.
    const int bulls = random.between(2, 12);
    lot.steer_count = static_cast<float>(head - bulls), lot.bull_count = static_cast<float>(bulls);
  }
  lot.head_in = head;
  lot.in_weight = static_cast<float>(in_weight);
  lot.purchase_weight = static_cast<float>(round_to(head * in_weight, 1));

  const std::size_t y = static_cast<std::size_t>(year_index);
  // Lighter cattle bring more per hundredweight; heifers a little less.
  const double feeder_price =
      kFedPrice[y] * (1.1 + (800.0 - in_weight) * 0.0008) * (heifers ? 0.93 : 1.0);
  lot.purchase_cost = dollars(round_to(lot.purchase_weight / 100.0 * feeder_price, 0.01));

  const Facility& facility =
      yard.facilities[static_cast<std::size_t>(random.between(0, static_cast<int>(yard.facilities.size()) - 1))];
  // Typed by hand now and then in another case than the facility record.
  lot.facility_name = random.chance(0.06) ? lower_ascii(facility.name) : facility.name;

  // Still on feed: lots started in the last months of the last year, and now
  // and then an older one never closed out.
  const bool open = (year == kLastYear && month >= 8) || random.chance(0.01);
  // Gain is never below 2.5; a low draw is replaced by 2.5 to 2.6.
  double adg = random.between(2.5, 3.8) - (heifers ? 0.25 : 0.0) - (lot.breed_factor == 1.2f ? 0.2 : 0.0);
  if (adg < 2.5) adg = 2.5 + random.between(0.0, 0.1);
  // Fed to a finished weight, within 120 to 250 days.
  const double finish = heifers ? random.between(1100.0, 1300.0) : random.between(1200.0, 1450.0);
  double days = std::round((finish - in_weight) / adg);
  // Out-of-range days are pulled to between 120 and 130, or between 240 and 250, rather than
  // clamped exactly.
  if (days < 120) days = 120 + random.between(0, 10);
  if (days > 250) days = 250 - random.between(0, 10);
  const int deads = random.chance(0.2) ? 0 : static_cast<int>(head * random.between(0.0, 0.03));
  const int realizers = random.chance(0.5) ? 0 : random.between(1, 3);
  // An open lot has been fed 20-80% of its planned days so far.
  const double on_feed = open ? std::round(days * random.between(0.2, 0.8)) : days;
  const int sold = open ? 0 : head - deads - realizers;
  const double gain_per_head = round_to(adg * on_feed, 0.1);

  lot.deads = static_cast<float>(deads);
  lot.head_days = static_cast<std::int32_t>(head * on_feed - deads * on_feed / 2 - realizers * on_feed / 3);
  // Dry matter equals gain times conversion, over head on hand for an open lot or head sold
  // otherwise. For example, 150 sold × 600 lb gain × 6 = 540000 lb.
  const double dry_matter = round_to((open ? head : sold) * gain_per_head * conversion, 1);
  lot.feed_dry_matter = static_cast<float>(dry_matter);
  // At 3.6 a bushel this is 3.6/56*2000*0.85+30, about 139.29 a ton.
  const double cost_per_ton = kCornPrice[y] / 56.0 * 2000.0 * 0.85 + 30.0;
  lot.feed_cost = dollars(round_to(dry_matter / 2000.0 * cost_per_ton, 0.01));
  lot.other_cost_1 = dollars(round_to(lot.head_days * random.between(0.35, 0.5), 0.01));  // yardage
  lot.other_cost_2 = dollars(round_to(head * random.between(8.0, 20.0), 0.01));          // processing

  if (open) {
    lot.closing_figure_1 = static_cast<float>(head - deads);  // head still on hand
  } else {
    if (random.chance(0.08)) {  // head moved in and out again: adds up to zero
      const float moved = static_cast<float>(random.between(1, 20));
      lot.closing_figure_1 = moved, lot.closing_figure_2 = -moved;
    }
    const int topped = sold > 100 && random.chance(0.3) ? random.between(5, 30) : 0;
    lot.sold_count_1 = static_cast<float>(sold - topped);
    lot.sold_count_2 = static_cast<float>(topped);
    lot.realizer_count_1 = static_cast<float>(realizers);
    lot.gain = static_cast<float>(round_to(sold * gain_per_head, 1));
    const double out_weight = in_weight + gain_per_head;
    const double fed_price = kFedPrice[y] * (heifers ? 0.99 : 1.0) * random.between(0.97, 1.03);
    const double income = sold * out_weight * fed_price / 100.0 +
                          realizers * (in_weight + gain_per_head / 2) * fed_price * 0.7 / 100.0;
    lot.income = dollars(round_to(income, 0.01));
    add_sales(random, name, sold, out_weight, heifers, files);
  }
  // Wet distillers are fed only from 2018 on, and only in yards that use them.
  add_feed_issues(random, name, year_index, dry_matter, yard.wet_distillers && year >= 2018, files);
  add_treatments(random, name, head, files);
  files->lots.push_back(lot);
}

// Upper-cases a-z in the file name only when the yard has windows_names.
std::filesystem::path data_file(const std::filesystem::path& folder, const Yard& yard, std::string name) {
  if (yard.windows_names) {
    for (char& c : name) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return folder / name;
}

void write_yard(const std::filesystem::path& drive, const Yard& yard) {
  const std::filesystem::path folder = drive / yard.folder;
  std::filesystem::create_directories(folder);
  SplitMix random(yard.seed);
  YardFiles files;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    // Lots per year vary by plus or minus 2, and numbering restarts at 1 each year.
    const int lots = yard.lots_per_year + random.between(-2, 2);
    for (int number = 1; number <= lots; ++number) add_lot(random, yard, year, number, &files);
  }

  std::vector<FacilityRecord> facilities;
  for (const Facility& f : yard.facilities) facilities.push_back({f.name, f.factor});
  std::vector<RationRecord> rations;
  for (const Feed& feed : kRations) rations.push_back({feed.name, feed.pound_factor});

  // Written only after every lot has been drawn; each call replaces its file.
  write_records(data_file(folder, yard, kLotFileName), files.lots);
  write_records(data_file(folder, yard, kFacilityFileName), facilities);
  write_records(data_file(folder, yard, kRationFileName), rations);
  write_records(data_file(folder, yard, kFeedFileName), files.feeds);
  write_records(data_file(folder, yard, kVetFileName), files.vets);
  write_records(data_file(folder, yard, kMedicineFileName), files.medicines);
  write_records(data_file(folder, yard, kMarketFileName), files.sales);
}

}  // namespace

void write_sample_operation(const std::filesystem::path& drive) {
  const std::vector<Yard> yards = {
      {"DEREZEZ", false, "", 17, false, 20140101,
       {{"NORTH PENS", 0.97f}, {"WINDBREAK A", 0.99f}, {"SHED ROW", 1.f}, {"BARN 1", 0.9f},
        {"SOUTH PENS", 0.97f}}},
      {"PEN2", false, "B", 9, true, 20140202,
       {{"EAST LOTS", 0.97f}, {"TREE ROW", 0.99f}, {"HOOP BARN", 1.f}, {"SLAT BARN", 0.9f}}},
      {"Pen3", true, "C", 6, false, 20140303,
       {{"Hill Lots", 0.97f}, {"Creek Break", 0.99f}, {"Calf Shed", 1.f}, {"Mono Slope", 0.9f}}},
  };
  for (const Yard& yard : yards) write_yard(drive, yard);

  // The operator file and directory list go only into the first yard's folder.
  const std::filesystem::path home = drive / yards[0].folder;
  write_records(home / kOperatorFileName,
                std::vector<OperatorRecord>{{"Prairie Creek Feedyard", "2150 N. Feedyard Rd", "6205551234",
                                             "Garden City", "Kansas 67846"}});
  DirectoryBoxes boxes;
  boxes[0] = "C:\\PEN2";
  boxes[1] = "C:\\PEN3";
  const Status saved = save_directory_list(home / kDirectoryListFileName, boxes);
  // A failed directory-list save becomes a std::runtime_error carrying the status message.
  if (!saved.ok()) throw std::runtime_error(saved.message());
}

}  // namespace closeout::sample
