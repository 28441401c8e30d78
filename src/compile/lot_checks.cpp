/*
 * Holds the fixed table of plausibility checks and works with the ranges they are held to.
 * default_check_ranges copies each definition's range into an array indexed by CheckId, and
 * set_check_range replaces one entry from a --check argument. failed_checks tests a lot against
 * whatever ranges the caller passes. Infinity stands for an open end. Ends are read with
 * from_chars and written in the classic locale, so their text never depends on the user's locale.
 */
#include "compile/lot_checks.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>
#include <system_error>

namespace closeout {
namespace {

// Infinity as an open end: no finite value falls below -kNone or above kNone.
constexpr double kNone = std::numeric_limits<double>::infinity();

// failed_checks walks this table, so its order is the order of the failed checks. head_count has
// no figure and is not changeable, so its range is never read.
constexpr std::array<CheckDefinition, kCheckCount> kChecks{{
    {CheckId::adg, "adg", "ADG (lbs/day)", FigureId::adg, true, {0.5, 6.0, false},
     "cattle gain 0.5 to 6 lb a day"},
    {CheckId::feed_to_gain, "feed_to_gain", "F:G (lbs.DM)", FigureId::feed_to_gain, true, {3.0, 15.0, false},
     "cattle need 3 to 15 lb of dry matter a lb of gain"},
    {CheckId::days_fed, "days_fed", "Days Fed", FigureId::days_fed, true, {10, 500, false},
     "a lot is fed 10 to 500 days"},
    {CheckId::death_percent, "death_percent", "Death %", FigureId::death_percent, true, {-kNone, 50, false},
     "more than half the head dead"},
    {CheckId::purchase_weight, "purchase_weight", "Purchase Wt./ Head", FigureId::purchase_weight_per_head, true,
     {150, 1500, false}, "feeder cattle weigh 150 to 1,500 lb"},
    {CheckId::market_weight, "market_weight", "Market Wt./ Head", FigureId::market_weight_per_head, true,
     {0, 2200, true}, "cattle leave heavier than they came, and under 2,200 lb; 0: a closed lot without sales"},
    {CheckId::head_count, "head_count", "Head Sold + Deads", std::nullopt, false, {-kNone, kNone, false},
     "more head sold and dead than came in"},
}};

// Empty text yields `empty_value`, the open end for that side. The whole text must be consumed and
// the result finite: "6x" fails because parsing stops before the end, and "inf" or "nan" are
// rejected by isfinite.
bool parse_end(std::string_view text, double empty_value, double* value) {
  if (text.empty()) {
    *value = empty_value;
    return true;
  }
  // from_chars, not strtod: the desktop program runs in the user's locale,
  // where the decimal mark may be a comma.
  if (text.front() == '+') text.remove_prefix(1);
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, *value);
  return error == std::errc() && end == last && std::isfinite(*value);
}

}  // namespace

// The classic locale keeps '.' as the decimal mark; the stream's default precision gives at most
// six significant digits, so 0.5 gives "0.5" and 2200 gives "2200".
std::string check_end_text(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

namespace {

// Both ends are inclusive: a value equal to low or high is not outside.
bool outside(double value, double low, double high) { return value < low || value > high; }

}  // namespace

const std::array<CheckDefinition, kCheckCount>& check_definitions() { return kChecks; }

// Exact, case-sensitive match on the check's name; null when none matches.
const CheckDefinition* check_named(std::string_view name) {
  for (const CheckDefinition& check : kChecks) {
    if (check.name == name) return &check;
  }
  return nullptr;
}

CheckRanges default_check_ranges() {
  CheckRanges ranges;
  for (const CheckDefinition& check : kChecks) ranges[static_cast<std::size_t>(check.id)] = check.range;
  return ranges;
}

// Without '=' the whole text is taken as the name and the range is empty, which then fails for
// lacking "..". On any error *ranges is left unchanged.
bool set_check_range(const std::string& text, CheckRanges* ranges, std::string* error) {
  const std::size_t equals = text.find('=');
  const std::string name = text.substr(0, equals);
  const CheckDefinition* check = check_named(name);
  // An unknown name and a check that is not changeable get the same message, listing only the
  // changeable names.
  if (!check || !check->changeable) {
    std::string names;
    for (const CheckDefinition& c : kChecks) {
      if (c.changeable) names += (names.empty() ? "" : ", ") + std::string(c.name);
    }
    *error = "--check takes NAME=LOW..HIGH, NAME one of " + names + "; not \"" + text + "\"";
    return false;
  }
  const std::string range = equals == std::string::npos ? "" : text.substr(equals + 1);
  const std::size_t dots = range.find("..");
  CheckRange parsed;
  const std::string low = dots == std::string::npos ? "" : range.substr(0, dots);
  // Only market_weight accepts "purchase", and only before ".."; without ".." low is empty and the
  // flag stays false.
  parsed.low_is_purchase_weight = check->id == CheckId::market_weight && low == "purchase";
  // Either end may be empty: "adg=..8" reads low as -infinity and high as 8.
  const bool ends_read = dots != std::string::npos &&
                         (parsed.low_is_purchase_weight || parse_end(low, -kNone, &parsed.low)) &&
                         parse_end(std::string_view(range).substr(dots + 2), kNone, &parsed.high);
  // A "purchase" low is the lot's own weight, so it is not compared with high; otherwise equal
  // ends pass and low above high fails.
  if (!ends_read || (!parsed.low_is_purchase_weight && parsed.low > parsed.high)) {
    *error = "--check " + name + " takes LOW..HIGH, numbers with LOW at most HIGH (either may be left out" +
             (check->id == CheckId::market_weight ? std::string(", LOW may be \"purchase\"") : std::string()) +
             "); not \"" + range + "\"";
    return false;
  }
  (*ranges)[static_cast<std::size_t>(check->id)] = parsed;
  return true;
}

std::string range_text(const CheckRange& range) {
  // Open ends print as nothing, so an open low end gives "..50".
  const std::string low = range.low_is_purchase_weight ? "purchase" : std::isinf(range.low) ? "" : check_end_text(range.low);
  return low + ".." + (std::isinf(range.high) ? "" : check_end_text(range.high));
}

// Skips every figure-based check whose figure is not available. A "purchase" low end becomes the
// lot's purchase weight per head, or -infinity when that figure is not available, which leaves
// only the high end.
std::vector<FailedCheck> failed_checks(const Tally& lot, const SummaryFigures& figures, const CheckRanges& ranges) {
  std::vector<FailedCheck> failed;
  for (const CheckDefinition& check : kChecks) {
    const CheckRange& range = ranges[static_cast<std::size_t>(check.id)];
    // This check ignores `ranges` and is skipped for an out_of_range tally. For example, head in
    // 100 with 98 sold and 3 dead counts 101 and fails, recorded with low -infinity and high 100.
    if (!check.figure) {  // head sold + deads against head in, as wide numbers
      if (lot.out_of_range) continue;
      const double counted = static_cast<double>(lot.totals.head_sold) + static_cast<double>(lot.totals.deads);
      const double head_in = static_cast<double>(lot.totals.head_in);
      if (counted > head_in) failed.push_back(FailedCheck{check.id, counted, -kNone, head_in, false});
      continue;
    }
    const Figure figure = figures[*check.figure];
    if (!figure.available) continue;
    double low = range.low;
    if (range.low_is_purchase_weight) {
      const Figure purchase = figures[FigureId::purchase_weight_per_head];
      low = purchase.available ? purchase.value : -kNone;
    }
    if (outside(figure.value, low, range.high)) {
      failed.push_back(FailedCheck{check.id, figure.value, low, range.high, range.low_is_purchase_weight});
    }
  }
  return failed;
}

}  // namespace closeout
