#pragma once
// Checks of a lot's own figures against what cattle can do: a lot outside
// them is most likely a closeout entered wrong. Each check reads the lot's
// figure before formatting; a value at an end of its range passes, and a
// figure that is not available fails no check.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compile/summary_figures.h"
#include "compile/tally.h"

namespace closeout {

enum class CheckId : std::uint8_t {
  adg, feed_to_gain, days_fed, death_percent, purchase_weight, market_weight, head_count,
};
inline constexpr std::size_t kCheckCount = static_cast<std::size_t>(CheckId::head_count) + 1;

// Infinite ends: no limit on that side.
struct CheckRange {
  double low = 0;
  double high = 0;
  // market_weight only: the low end is the lot's own purchase weight per head.
  bool low_is_purchase_weight = false;
};

struct CheckDefinition {
  CheckId id;
  std::string_view name;    // for --check NAME=LOW..HIGH and the JSON
  std::string_view label;   // as the list of flagged lots shows it
  std::optional<FigureId> figure;  // the figure it reads; none: the head counts
  bool changeable;
  CheckRange range;         // the default
  std::string_view reason;  // why a value outside is not believed
};

// Every check, in CheckId order.
const std::array<CheckDefinition, kCheckCount>& check_definitions();
const CheckDefinition* check_named(std::string_view name);

using CheckRanges = std::array<CheckRange, kCheckCount>;
CheckRanges default_check_ranges();

// Sets one range from "NAME=LOW..HIGH" (either end may be left empty for
// no limit; market_weight's LOW may be "purchase"). False with *error.
bool set_check_range(const std::string& text, CheckRanges* ranges, std::string* error);

// "0.5..6", "..50", "purchase..2200": a range as --check takes it.
std::string range_text(const CheckRange& range);
// An end of a range given as a number, in its shortest form: "0.5", "2200".
std::string check_end_text(double value);

// A check a lot failed: its value and the range it was held to, ends as
// applied (the lot's purchase weight for market_weight's).
struct FailedCheck {
  CheckId check;
  double value;
  double low, high;
  bool low_is_purchase_weight = false;  // low: the lot's own purchase weight
};

// The checks the lot of these totals and figures fails, in CheckId order.
std::vector<FailedCheck> failed_checks(const Tally& lot, const SummaryFigures& figures, const CheckRanges& ranges);

// A flagged lot and a check it failed: one line of the list.
struct FlaggedLot {
  std::string directory;
  std::uint64_t record = 0;
  std::string name;
  FailedCheck failed;
};

}  // namespace closeout
