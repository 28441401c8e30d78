/*
 * Generates one yard's record files from a seeded SplitMix. plan_lots first draws every lot's
 * figures year by year. write_yard then writes the lot, facility and ration files whole and walks
 * the days one at a time, letting YardFiles stream feed issues, treatments and sales to their
 * files as lots arrive, are fed and leave. Planning and the day loop share one generator, so each
 * draw depends on every draw before it: reordering calls, or adding or removing a draw, changes
 * every later byte for the same seed. YardShape switches set file-name case, the optional
 * treatment and ration files, feed order, odd amounts and a cut-short tail on each file.
 */
#include "tools/large_operation/yard_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "tools/large_operation/record_stream_writer.h"
#include "tools/split_mix.h"

namespace closeout::large_operation {
namespace {

using sample::SplitMix;
using record_writer::dollars;

constexpr int kDaysPerYear = 365;  // the calendar of the generator has no leap days
// Sums to kDaysPerYear (365), so date_text can walk any day_of_year from 0 to 364 into a month; a
// larger day would run past the table.
constexpr std::array<int, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// One ration ingredient: how its dry matter is shared out, and how pounds turn into a record's
// units and dollars.
struct Feed {
  const char* name;
  float pound_factor;        // pounds per unit of a feed record's amount
  // The shares sum to 0.91 whether or not the fifth feed is fed, because issue_feeds takes the wet
  // distillers share out of corn when it feeds it: 0.60+0.18+0.08+0.05 = 0.48+0.18+0.08+0.05+0.12.
  double dry_matter_share;   // of the daily dry matter
  // Dry fraction of the as-fed weight; issue_feeds divides dry matter by it, so 100 lb of dry
  // matter at 0.35 is about 286 lb fed.
  double dry_matter_content;
  double price_per_unit;     // dollars, before the year's corn price moves it
};
// issue_feeds depends on these positions: index 0 must be corn and index 4 the feed that is
// dropped when wet_distillers is off.
constexpr std::array<Feed, 5> kFeeds = {{
    {"corn", 56.f, 0.60, 0.86, 3.6},
    {"corn silage", 2000.f, 0.18, 0.35, 40.0},
    {"alfalfa hay", 1.f, 0.08, 0.88, 0.07},
    {"supplement", 1.f, 0.05, 0.90, 0.17},
    {"wet distill", 2000.f, 0.12, 0.33, 55.0},
}};

struct Facility {
  const char* name;
  float factor;
};
// Written as the facility file, and also drawn from uniformly for each lot's facility_name, so
// every lot names a facility that the file holds.
constexpr std::array<Facility, 6> kFacilities = {{
    {"NORTH PENS", 0.97f}, {"WINDBREAK A", 0.99f}, {"SHED ROW", 1.f},
    {"BARN 1", 0.9f},      {"SOUTH PENS", 0.97f},  {"HOOP BARN", 1.f},
}};

constexpr std::array<const char*, 8> kOrigins = {"Dodge City", "Salina Sale", "Ranch Direct", "Oklahoma City",
                                                 "TEXAS",      "Montana",     "Order Buyer",  "Nebraska"};

// A lot's record together with the schedule and figures that the day loop and YardFiles need after
// planning.
struct PlannedLot {
  LotRecord record;
  int start_day = 0;  // days since 1 January of the first year
  int end_day = 0;    // the day the last head leaves; no issue on or after it
  // True only for lots that leave before the run ends; only these are sold.
  bool closed = false;
  int head = 0;
  // Head sold, which is zero for an open lot; sell splits this figure across market records.
  int sold = 0;
  double dry_matter_per_head_day = 0;
  double out_weight = 0;
  bool heifers = false;
};

// Fixed-point text with the given decimals, e.g. fixed(-12.345, 1) gives "-12.3".
std::string fixed(double value, int decimals) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Left-pads with zeros and never truncates: digits(7, 2) is "07" and digits(123, 2) is "123".
std::string digits(int value, int width) {
  std::string text = std::to_string(value);
  return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size()))), '0') + text;
}

// Nearest multiple of step, e.g. round_to(512.34, 0.1) is 512.3, up to floating-point error.
double round_to(double value, double step) { return std::round(value / step) * step; }

// Subtracts whole months until the day fits. For day_of_year 59 it takes away 31, then 28, which
// leaves 0 in the third month, giving "03/01/year".
std::string date_text(int year, int day_of_year) {
  int month = 0;
  while (day_of_year >= kMonthDays[static_cast<std::size_t>(month)]) {
    day_of_year -= kMonthDays[static_cast<std::size_t>(month)];
    ++month;
  }
  return digits(month + 1, 2) + "/" + digits(day_of_year + 1, 2) + "/" + std::to_string(year);
}

// Fed cattle ($/cwt) and corn ($/bushel) prices drift with the years.
double fed_price(int year) { return 85.0 + 4.0 * (year - 2000) + 10.0 * std::sin(year * 0.9); }
// Each price is a linear trend in the year plus a sine wobble, so the same year always gives the
// same price.
double corn_price(int year) { return 3.2 + 0.08 * (year - 2000) + 0.9 * std::sin(year * 1.3); }

// A lot name as a feed, vet or market record carries it: now and then with a
// leading space, or (never matching) in lower case, as typed by hand.
std::string as_typed(SplitMix& random, const std::string& name) {
  // One roll picks the form: below 0.04 (4%) a leading space, from 0.04 to 0.05 (1%) lower case,
  // otherwise the name unchanged.
  const double roll = random.unit();
  if (roll < 0.04) return " " + name;
  if (roll < 0.05) {
    std::string lower = name;
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
  }
  return name;
}

// Draws every figure of one lot in a fixed order. The open or closed decision determines which
// sale fields are set and whether the lot will be sold.
PlannedLot plan_lot(SplitMix& random, const YardShape& shape, int year, int day_of_year, std::string name) {
  PlannedLot plan;
  LotRecord& lot = plan.record;
  lot.lot_name = std::move(name);
  lot.origin = kOrigins[static_cast<std::size_t>(random.between(0, static_cast<int>(kOrigins.size()) - 1))];
  lot.start_date = date_text(year, day_of_year);
  // Counted across the whole run, e.g. with first_year 2014, a lot on day 10 of 2016 gets 2*365+10
  // = 740.
  plan.start_day = (year - shape.first_year) * kDaysPerYear + day_of_year;

  const double age = random.unit();
  double in_weight = 0;
  // Age bands: 30% c (400-600 lb), 40% y, 20% l and 10% m (950-1100 lb).
  if (age < 0.3) {
    lot.age_code = "c", in_weight = random.between(400.0, 600.0);
  } else if (age < 0.7) {
    lot.age_code = "y", in_weight = random.between(600.0, 800.0);
  } else if (age < 0.9) {
    lot.age_code = "l", in_weight = random.between(800.0, 950.0);
  } else {
    lot.age_code = "m", in_weight = random.between(950.0, 1100.0);
  }
  in_weight = round_to(in_weight, 0.1);
  const double breed = random.unit();
  // Breed factor: 55% get 1.0, 20% get 1.1, 12% get 1.2 and 13% get 0.95.
  lot.breed_factor = breed < 0.55 ? 1.f : breed < 0.75 ? 1.1f : breed < 0.87 ? 1.2f : 0.95f;

  const int head = random.between(60, 250);
  const double sex = random.unit();
  // 45% all steers, 35% all heifers (the only case that sets heifers), 16% mixed and 4% bulls. For
  // a mixed lot of 100 head, a draw of 5 gives 50 steers.
  if (sex < 0.45) {
    lot.steer_count = static_cast<float>(head);
  } else if (sex < 0.8) {
    lot.heifer_count = static_cast<float>(head), plan.heifers = true;
  } else if (sex < 0.96) {
    const int steers = head * random.between(3, 7) / 10;
    lot.steer_count = static_cast<float>(steers), lot.heifer_count = static_cast<float>(head - steers);
  } else {
    lot.bull_count = static_cast<float>(head);
  }
  lot.head_in = head;
  lot.in_weight = static_cast<float>(in_weight);
  lot.purchase_weight = static_cast<float>(round_to(head * in_weight, 1));
  // Lighter cattle cost more per hundredweight: at 600 lb the factor is 1.1+200*0.0008 = 1.26
  // times the fed price, and heifers pay 0.93 of that.
  const double feeder_price = fed_price(year) * (1.1 + (800.0 - in_weight) * 0.0008) * (plan.heifers ? 0.93 : 1.0);
  lot.purchase_cost = dollars(round_to(lot.purchase_weight / 100.0 * feeder_price, 0.01));
  const Facility& facility =
      kFacilities[static_cast<std::size_t>(random.between(0, static_cast<int>(kFacilities.size()) - 1))];
  lot.facility_name = facility.name;

  const double adg = random.between(2.6, 3.8) - (plan.heifers ? 0.25 : 0.0);
  const double finish = plan.heifers ? random.between(1100.0, 1300.0) : random.between(1200.0, 1450.0);
  // Days to reach the finish weight, held to 120-250. For example, 700 lb to 1300 lb at 3.0 lb a
  // day gives 200 days, while 1050 lb to 1200 lb at 3.5 gives 43 days, raised to 120.
  const int days = std::clamp(static_cast<int>(std::round((finish - in_weight) / adg)), 120, 250);
  plan.end_day = plan.start_day + days;
  // Length of the whole run in days; a lot whose end_day falls on or after it is never sold.
  const int last_day = (shape.last_year - shape.first_year + 1) * kDaysPerYear;
  // Because of short-circuiting, the 1% never-closed draw happens only when the first two
  // conditions hold. The number of draws therefore depends on the shape and on end_day.
  plan.closed = !shape.nothing_closed && plan.end_day < last_day && !random.chance(0.01);
  // No deads in 20% of lots; otherwise up to 3% of head, truncated.
  const int deads = random.chance(0.2) ? 0 : static_cast<int>(head * random.between(0.0, 0.03));
  const int realizers = random.chance(0.5) ? 0 : random.between(1, 3);
  plan.head = head;
  plan.sold = plan.closed ? head - deads - realizers : 0;
  // Rises with in-weight, e.g. 700 lb gives 7.7 lb plus 9-12 lb.
  plan.dry_matter_per_head_day = in_weight * 0.011 + random.between(9.0, 12.0);
  const double gain_per_head = round_to(adg * days, 0.1);
  plan.out_weight = in_weight + gain_per_head;

  lot.deads = static_cast<float>(deads);
  // Deads count for half the days and realizers for a third, in integer arithmetic. With 100 head,
  // 200 days, 2 deads and 1 realizer: 20000-200-66 = 19734.
  lot.head_days = static_cast<std::int32_t>(head * days - deads * days / 2 - realizers * days / 3);
  const double dry_matter = round_to(lot.head_days * plan.dry_matter_per_head_day, 1);
  lot.feed_dry_matter = static_cast<float>(dry_matter);
  // Cost per ton of dry matter follows corn: at 3.6 a bushel, 3.6/56*1700+30 is about 139.29.
  lot.feed_cost = dollars(round_to(dry_matter / 2000.0 * (corn_price(year) / 56.0 * 1700.0 + 30.0), 0.01));
  lot.other_cost_1 = dollars(round_to(lot.head_days * random.between(0.35, 0.5), 0.01));
  lot.other_cost_2 = dollars(round_to(head * random.between(8.0, 20.0), 0.01));
  // An open lot carries no sale figures; its closing_figure_1 holds the head still on hand.
  if (!plan.closed) {
    lot.closing_figure_1 = static_cast<float>(head - deads);  // head still on hand
    return plan;
  }
  if (random.chance(0.08)) {  // head moved in and out again: adds up to zero
    const float moved = static_cast<float>(random.between(1, 20));
    lot.closing_figure_1 = moved, lot.closing_figure_2 = -moved;
  }
  // Topped head are split out only when more than 100 are sold (30% of such lots); the two sold
  // counts always add up to sold.
  const int topped = plan.sold > 100 && random.chance(0.3) ? random.between(5, 30) : 0;
  lot.sold_count_1 = static_cast<float>(plan.sold - topped);
  lot.sold_count_2 = static_cast<float>(topped);
  lot.realizer_count_1 = static_cast<float>(realizers);
  lot.gain = static_cast<float>(round_to(plan.sold * gain_per_head, 1));
  const double price = fed_price(year) * random.between(0.97, 1.03);
  // Income covers only the head sold, at the year's fed price plus or minus 3%.
  lot.income = dollars(round_to(plan.sold * plan.out_weight * price / 100.0, 0.01));
  return plan;
}

// Returns every lot ordered by start_day across the whole run, because start days are sorted
// within each year and years ascend. write_yard's arrival cursor depends on that order.
std::vector<PlannedLot> plan_lots(SplitMix& random, const YardShape& shape) {
  std::vector<PlannedLot> lots;
  for (int year = shape.first_year; year <= shape.last_year; ++year) {
    // Integer division, so fewer than 30 lots a year give a spread of 0 and an exact count.
    const int spread = shape.lots_per_year / 30;
    const int count = shape.lots_per_year + random.between(-spread, spread);
    std::vector<int> start_days;
    for (int i = 0; i < count; ++i) start_days.push_back(random.between(0, kDaysPerYear - 1));
    std::sort(start_days.begin(), start_days.end());
    for (int i = 0; i < count; ++i) {
      // PEN names cycle through 01-60, so they repeat within a year of more than 60 lots.
      // Otherwise names run prefix, two-digit year, dash, four-digit number, e.g. "B16-0007".
      std::string name = shape.pens_as_lot_names
                             ? "PEN " + digits(1 + i % 60, 2)
                             : shape.lot_prefix + digits(year % 100, 2) + "-" + digits(i + 1, 4);
      // A blank name still gets a lot and all its records.
      if (random.chance(shape.blank_name_chance)) name.clear();
      lots.push_back(plan_lot(random, shape, year, start_days[static_cast<std::size_t>(i)], std::move(name)));
    }
  }
  return lots;
}

// A fed amount now and then written as a hand-edited record holds it.
std::string odd_amount(SplitMix& random, double units) {
  switch (random.between(0, 4)) {
    case 0: return "  " + fixed(-units, 1);  // leading blanks
    case 1: {
      char text[40];
      std::snprintf(text, sizeof text, "%.3E", -units);
      return text;
    }
    case 2: return fixed(-units, 1) + " bu";  // a unit typed after the number
    case 3: return fixed(units, 2);            // hauled back from the bunk
    default: return "";                        // no amount at all
  }
}

// Owns the streaming writers for feed, vet, medicine and market records. The vet and medicine
// writers are both present or both absent, and treat and close rely on that pairing.
class YardFiles {
 public:
  YardFiles(const std::filesystem::path& folder, const YardShape& shape)
      : shape_(shape),
        feeds_(path(folder, kFeedFileName)),
        vet_(shape.no_treatment_files ? std::nullopt : std::make_optional<std::filesystem::path>(path(folder, kVetFileName))),
        medicine_(shape.no_treatment_files ? std::nullopt
                                           : std::make_optional<std::filesystem::path>(path(folder, kMedicineFileName))),
        market_(path(folder, kMarketFileName)) {
    // Asks the feed writer to shuffle its records when closed, seeded by shape.seed rather than by
    // the shared generator.
    if (shape.feed_in_random_lot_order) feeds_.shuffle_on_close(shape.seed);
  }

  // Only the file name is cased; the folder is joined as given.
  std::filesystem::path path(const std::filesystem::path& folder, std::string name) const {
    return folder / cased(std::move(name));
  }
  // Upper-cases only a-z, and only when windows_names is set.
  std::string cased(std::string name) const {
    if (shape_.windows_names) {
      for (char& c : name) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      }
    }
    return name;
  }

  // Writes one record per feed for a single feeding that covers feeding_interval_days: four feeds,
  // or five with wet distillers.
  void issue_feeds(SplitMix& random, const PlannedLot& lot, int year) {
    const std::size_t feeds = shape_.wet_distillers ? kFeeds.size() : kFeeds.size() - 1;
    const double scale = corn_price(year) / 3.6;
    for (std::size_t f = 0; f < feeds; ++f) {
      const Feed& feed = kFeeds[f];
      double share = feed.dry_matter_share;
      if (f == 0 && shape_.wet_distillers) share -= kFeeds[4].dry_matter_share;
      // For example, 100 head at 18 lb a day over 7 days with a corn share of 0.6 and a content of
      // 0.86 gives about 8791 lb, which is about 157 bushels.
      const double pounds = lot.head * lot.dry_matter_per_head_day * shape_.feeding_interval_days * share /
                            feed.dry_matter_content;
      const double units = pounds / feed.pound_factor * random.between(0.9, 1.1);
      // Bushels and tons get one decimal; pounds are whole.
      const int decimals = feed.pound_factor > 1.f ? 1 : 0;
      // An odd amount takes one extra draw inside odd_amount, which shifts every later draw.
      const bool odd = random.chance(shape_.odd_amount_chance);
      // Issues to a lot are recorded with a minus sign.
      FeedRecord record{feed.name, odd ? odd_amount(random, units) : fixed(-units, decimals),
                        fixed(-units * feed.price_per_unit * scale, 2), as_typed(random, lot.record.lot_name)};
      feeds_.write(record);
    }
  }

  // On arrival, writes one vet and one medicine record priced per head. On later feedings, writes
  // a flat vet charge 16% of the time and a medicine charge 12% of the time.
  void treat(SplitMix& random, const PlannedLot& lot, bool arrival) {
    // Returns before any draw, so the same seed gives different later draws with and without
    // treatment files.
    if (!vet_) return;
    if (arrival) {
      vet_->write(TreatmentRecord{as_typed(random, lot.record.lot_name),
                                  dollars(round_to(lot.head * random.between(11.0, 19.0), 0.01))});
      medicine_->write(TreatmentRecord{as_typed(random, lot.record.lot_name),
                                       dollars(round_to(lot.head * random.between(4.0, 9.0), 0.01))});
      return;
    }
    if (random.chance(0.16)) {
      vet_->write(TreatmentRecord{as_typed(random, lot.record.lot_name), dollars(round_to(random.between(25.0, 180.0), 0.01))});
    }
    if (random.chance(0.12)) {
      medicine_->write(TreatmentRecord{as_typed(random, lot.record.lot_name),
                                       dollars(round_to(random.between(40.0, 650.0), 0.01))});
    }
  }

  void sell(SplitMix& random, const PlannedLot& lot) {
    // Lots of more than 150 sold get two sales 65% of the time (0.5+0.5*0.3); others get two sales
    // 30% of the time. The 0.5 draw is made only for the larger lots.
    const int sales = lot.sold > 150 && random.chance(0.5) ? 2 : random.chance(0.3) ? 2 : 1;
    int left = lot.sold;
    for (int s = 0; s < sales; ++s) {
      // The first sale takes half, rounded down, and the last takes the rest: 151 gives 75 and 76.
      const int head = s + 1 == sales ? left : left / 2;
      left -= head;
      MarketRecord sale;
      sale.lot_name = as_typed(random, lot.record.lot_name);
      const int tail_end = head > 20 && random.chance(0.3) ? random.between(1, 3) : 0;
      sale.sale_head_count = {static_cast<float>(head - tail_end), 0.f, static_cast<float>(tail_end)};
      sale.sale_weight_per_head = static_cast<float>(round_to(lot.out_weight + random.between(-25.0, 25.0), 0.1));
      if (random.chance(0.8)) {  // sold on the grid: graded carcasses
        const int choice = static_cast<int>(head * random.between(0.55, 0.82));
        const int prime = static_cast<int>(head * random.between(0.0, 0.04));
        // The third count takes the remainder, so the four counts sum to head.
        sale.quality_grade_count = {static_cast<std::int16_t>(prime), static_cast<std::int16_t>(choice),
                                    static_cast<std::int16_t>(head - choice - prime), 0};
        const int yg4 = static_cast<int>(head * random.between(0.03, 0.08));
        const int yg5 = static_cast<int>(head * random.between(0.0, 0.03));
        const int rest = head - yg4 - yg5;
        // The remainder after yg4 and yg5 is split by 1/10, 1/4, 1/3 and 1/5, and the fifth count
        // takes what is left. For a rest of 100 that gives 10, 25, 33, 20 and 12, so all seven
        // counts sum to head.
        sale.yield_grade_count = {static_cast<std::int16_t>(rest / 10),     static_cast<std::int16_t>(rest / 4),
                                  static_cast<std::int16_t>(rest / 3),      static_cast<std::int16_t>(rest / 5),
                                  static_cast<std::int16_t>(rest - rest / 10 - rest / 4 - rest / 3 - rest / 5),
                                  static_cast<std::int16_t>(yg4),           static_cast<std::int16_t>(yg5)};
        sale.dressing_fraction = static_cast<float>(round_to(random.between(0.60, 0.65), 0.0001));
        const int second = head > 30 ? random.between(0, 4) : 0;
        sale.carcass_head_count = {static_cast<float>(head - second), static_cast<float>(second), 0.f};
      }
      market_.write(sale);
    }
  }

  // When cut_short is set, writes the partial tail to each file before closing it; the counts are
  // read only after every file has closed.
  YardCounts close(const std::vector<std::uint8_t>& partial_record) {
    std::vector<RecordStreamWriter*> files = {&feeds_, &market_};
    if (vet_) files.insert(files.end(), {&*vet_, &*medicine_});
    for (RecordStreamWriter* file : files) {
      if (shape_.cut_short) file->write_partial_record(partial_record);
      file->close();
    }
    YardCounts counts;
    counts.feed_issues = feeds_.records();
    counts.treatments = vet_ ? vet_->records() + medicine_->records() : 0;
    counts.sales = market_.records();
    return counts;
  }

 private:
  const YardShape& shape_;
  RecordStreamWriter feeds_;
  std::optional<RecordStreamWriter> vet_;
  std::optional<RecordStreamWriter> medicine_;
  RecordStreamWriter market_;
};

// Writes one whole file; the partial tail is non-empty only when cut_short is set.
template <typename Record>
void write_all(const std::filesystem::path& file, const std::vector<Record>& records,
               const std::vector<std::uint8_t>& partial_record) {
  RecordStreamWriter out(file);
  for (const Record& record : records) out.write(record);
  if (!partial_record.empty()) out.write_partial_record(partial_record);
  out.close();
}

}  // namespace

YardCounts write_yard(const std::filesystem::path& drive, const YardShape& shape) {
  const std::filesystem::path folder = drive / shape.folder;
  std::filesystem::create_directories(folder);
  SplitMix random(shape.seed);
  // Every lot is planned before any record is streamed, and the day loop continues from the same
  // generator state.
  const std::vector<PlannedLot> lots = plan_lots(random, shape);
  // 37 bytes of a record: what a copy cut short leaves behind.
  const std::vector<std::uint8_t> partial =
      shape.cut_short ? std::vector<std::uint8_t>(37, static_cast<std::uint8_t>('7')) : std::vector<std::uint8_t>();

  YardFiles files(folder, shape);
  std::vector<LotRecord> lot_records;
  for (const PlannedLot& lot : lots) lot_records.push_back(lot.record);
  // Lot records go out in plan order, which is by start day.
  write_all(files.path(folder, kLotFileName), lot_records, partial);
  std::vector<FacilityRecord> facilities;
  for (const Facility& f : kFacilities) facilities.push_back({f.name, f.factor});
  write_all(files.path(folder, kFacilityFileName), facilities, partial);
  if (!shape.no_ration_file) {
    std::vector<RationRecord> rations;
    for (const Feed& feed : kFeeds) {
      std::string name = feed.name;
      // Upper-cases the first letter by assuming it is a lower-case letter, which every name in
      // kFeeds starts with.
      if (shape.capitalised_rations) name[0] = static_cast<char>(name[0] - 'a' + 'A');
      rations.push_back({name, feed.pound_factor});
    }
    write_all(files.path(folder, kRationFileName), rations, partial);
  }

  // Day by day: lots arrive by start date, are fed every interval until they
  // leave, and the closed ones are sold on the day they leave.
  const int days = (shape.last_year - shape.first_year + 1) * kDaysPerYear;
  // Pointers into lots, which is const and never resized after planning, so the pointers stay
  // valid.
  std::vector<const PlannedLot*> on_feed;
  std::size_t next = 0;
  // Each day runs in a fixed order: lots leaving are dropped first (and sold if closed), then
  // arrivals are added with their arrival treatments, then lots due a feeding are fed. A lot is
  // therefore not fed on its end_day, and an arriving lot is fed on its first day.
  for (int day = 0; day < days; ++day) {
    const int year = shape.first_year + day / kDaysPerYear;
    std::vector<const PlannedLot*> staying;
    for (const PlannedLot* lot : on_feed) {
      // An open lot that reaches its end_day simply drops off without a sale; a lot whose end_day
      // is past the run stays on feed until the loop ends.
      if (lot->end_day > day) {
        staying.push_back(lot);
      } else if (lot->closed) {
        files.sell(random, *lot);
      }
    }
    on_feed.swap(staying);
    // Depends on lots being sorted by start_day; every lot starting on the same day arrives
    // together.
    for (; next < lots.size() && lots[next].start_day == day; ++next) {
      on_feed.push_back(&lots[next]);
      files.treat(random, lots[next], true);
    }
    for (const PlannedLot* lot : on_feed) {
      // Feeds every feeding_interval_days from each lot's own start, e.g. relative days 0, 7, 14
      // for an interval of 7; the interval must not be zero.
      if ((day - lot->start_day) % shape.feeding_interval_days != 0) continue;
      files.issue_feeds(random, *lot, year);
      // The arrival day's treatments have already been written, so no routine treatment is added
      // that day.
      if (day != lot->start_day) files.treat(random, *lot, false);
    }
  }
  YardCounts counts = files.close(partial);
  counts.lots = lots.size();
  return counts;
}

}  // namespace closeout::large_operation
