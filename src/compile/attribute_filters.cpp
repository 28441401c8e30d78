/*
 * Filters a directory's lot list by a combo box's text. The text names one entry in a fixed table,
 * and the entry's lot test drives one filter pass. The gender, in-weight and month tables are
 * static, so each is built once, on the first call of its filter. A text that names no entry
 * counts as a run but passes nothing through filter_pass.
 */
#include "compile/attribute_filters.h"

#include <array>
#include <functional>
#include <limits>
#include <string>

#include "compile/criteria_text.h"
#include "compile/filter_pass.h"
#include "records/lot_record.h"

namespace closeout {
namespace {

using LotTest = std::function<bool(const LotRecord&)>;

// Finds the test named by the trimmed text and runs one pass with it.
template <std::size_t N>
Status run_named_test(const RecordFile& lot_file, std::string_view criterion,
                      const std::array<std::pair<const char*, LotTest>, N>& tests, LotList* lots,
                      bool* ran) {
  // *ran is set for any non-blank text, even one that matches no entry; such a text then returns
  // Ok without a pass.
  std::string wanted = trimmed_criterion(criterion);
  *ran = !wanted.empty();
  // Only the first entry whose name equals the trimmed text runs; the pass's status is returned as
  // it is.
  for (const auto& entry : tests) {
    if (wanted != entry.first) continue;
    const LotTest& test = entry.second;  // clang 14 cannot capture a structured binding
    return filter_pass(lot_file, lots, [&](const LotRecord& lot, bool* keep) {
      *keep = test(lot);
      return Status::Ok();
    });
  }
  return Status::Ok();
}

constexpr float kNoBound = std::numeric_limits<float>::infinity();

// low -kNoBound or high kNoBound is an open end: no test at all, so that an
// infinite in-weight still belongs to "1000" (or "400").
LotTest weight_band(float low, float high) {
  // High is exclusive and low inclusive, so an in-weight of exactly 500 falls in "500", not "400".
  return [=](const LotRecord& lot) {
    return (low == -kNoBound || lot.in_weight >= low) && (high == kNoBound || lot.in_weight < high);
  };
}

LotTest started_in(const char* month_number) {
  // Only the first two characters of the start date are compared; month_number points to a string
  // literal, so capturing the pointer is enough.
  return [=](const LotRecord& lot) { return lot.start_date.compare(0, 2, month_number) == 0; };
}

}  // namespace

Status gender_filter(const RecordFile& lot_file, std::string_view gender, LotList* lots, bool* ran) {
  // A count of zero or less counts as none. Three heifers with no steers or bulls is Heifers. Two
  // steers and one bull is only Mixed, since any bull makes a lot Mixed.
  static const std::array<std::pair<const char*, LotTest>, 4> tests{{
      {"Heifers", [](const LotRecord& l) { return l.heifer_count >= 1 && l.steer_count <= 0 && l.bull_count <= 0; }},
      {"Steers", [](const LotRecord& l) { return l.steer_count >= 1 && l.heifer_count <= 0 && l.bull_count <= 0; }},
      {"Bulls", [](const LotRecord& l) { return l.bull_count >= 1 && l.steer_count <= 0 && l.heifer_count <= 0; }},
      {"Mixed", [](const LotRecord& l) { return l.bull_count > 0 || (l.steer_count > 0 && l.heifer_count > 0); }},
  }};
  return run_named_test(lot_file, gender, tests, lots, ran);
}

Status in_weight_filter(const RecordFile& lot_file, std::string_view in_weight, LotList* lots, bool* ran) {
  static const std::array<std::pair<const char*, LotTest>, 7> tests{{
      {"400", weight_band(-kNoBound, 500)},
      {"500", weight_band(500, 600)},
      {"600", weight_band(600, 700)},
      {"700", weight_band(700, 800)},
      {"800", weight_band(800, 900)},
      {"900", weight_band(900, 1000)},
      {"1000", weight_band(1000, kNoBound)},
  }};
  return run_named_test(lot_file, in_weight, tests, lots, ran);
}

Status month_filter(const RecordFile& lot_file, std::string_view month, LotList* lots, bool* ran) {
  static const std::array<std::pair<const char*, LotTest>, 12> tests{{
      {"January", started_in("01")},   {"February", started_in("02")}, {"March", started_in("03")},
      {"April", started_in("04")},     {"May", started_in("05")},      {"June", started_in("06")},
      {"July", started_in("07")},      {"August", started_in("08")},   {"September", started_in("09")},
      {"October", started_in("10")},   {"November", started_in("11")}, {"December", started_in("12")},
  }};
  return run_named_test(lot_file, month, tests, lots, ran);
}

}  // namespace closeout
