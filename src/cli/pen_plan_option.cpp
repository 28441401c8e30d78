/*
 * Parses the --project text into a PenPlan. The text is split at commas. Each KEY=VALUE item is
 * matched by name against a fixed table of keys, checked as a finite plain number that passes the
 * key's range test, and stored in the plan. After the last item, every required key must have been
 * given. Each table entry holds the key's name, whether it is required, the wording of its rule
 * for error messages, the PenPlan member it fills (none for head, which is stored as a whole
 * number) and its range test.
 */
#include "cli/pen_plan_option.h"

#include <array>
#include <cmath>
#include <set>
#include <string_view>

#include "records/number_text.h"

namespace closeout {
namespace {

// More head than any pen holds is a slip.
constexpr double kMostHead = 1e7;

struct PlanKey {
  std::string_view name;
  bool required;
  std::string_view what;  // what the value must be, after "is"
  double PenPlan::*field;  // null: head
  bool (*fits)(double value);
};

// The table is built once, on first use. Its order is the order in which key_list names the keys
// and in which parse_pen_plan looks for missing required keys, so a missing head is reported
// before a missing weight.
const std::array<PlanKey, 6>& plan_keys() {
  static const std::array<PlanKey, 6> keys{{
      {"head", true, "a whole number of head, 1 or more", nullptr,
       [](double v) { return v >= 1 && v <= kMostHead && v == std::floor(v); }},
      {"weight", true, "the pay weight a head in lb, above 0", &PenPlan::pay_weight, [](double v) { return v > 0; }},
      {"buy", true, "the purchase price in $/cwt, 0 or more", &PenPlan::purchase_price,
       [](double v) { return v >= 0; }},
      {"sell", true, "the expected sale price in $/cwt, 0 or more", &PenPlan::sale_price,
       [](double v) { return v >= 0; }},
      {"target", false, "a profit a head in $ (negative for a loss)", &PenPlan::target_profit,
       [](double) { return true; }},
      // Below -100 % the feed would pay the feeder.
      {"cog", false, "a change of the cost of gain in %, -100 or more (+10 for 10 % dearer)",
       &PenPlan::cost_of_gain_change, [](double v) { return v >= -100; }},
  }};
  return keys;
}

std::string key_list() {
  std::string list;
  for (std::size_t i = 0; i < plan_keys().size(); ++i) {
    // Joins the names as "head, weight, buy, sell, target and cog": no separator before the first,
    // " and " before the last, ", " between the others.
    list += (i == 0 ? "" : i + 1 == plan_keys().size() ? " and " : ", ") + std::string(plan_keys()[i].name);
  }
  return list;
}

bool apply_item(std::string_view item, PenPlan* plan, std::set<std::string_view>* given, std::string* error) {
  const std::size_t equals = item.find('=');
  if (equals == std::string_view::npos) {
    *error = "--project takes KEY=VALUE items separated by commas, not \"" + std::string(item) + "\"";
    return false;
  }
  const std::string_view name = item.substr(0, equals), value = item.substr(equals + 1);
  for (const PlanKey& key : plan_keys()) {
    if (key.name != name) continue;
    // A key given twice fails even when both values are equal. `given` holds views of the table's
    // names, which live as long as the program.
    if (!given->insert(key.name).second) {
      *error = "--project gives " + std::string(name) + " twice";
      return false;
    }
    // A text that is not a plain number becomes NaN, so the isfinite test below refuses it along
    // with any infinite value.
    const double number = is_plain_number(value) ? number_from_text(value) : NAN;
    if (!std::isfinite(number) || !key.fits(number)) {
      *error = "--project " + std::string(name) + " is " + std::string(key.what) + ", not \"" + std::string(value) + "\"";
      return false;
    }
    if (key.field) {
      plan->*key.field = number;
    } else {
      // The head value has already passed its test (whole, from 1 to 1e7), so the cast loses
      // nothing.
      plan->head = static_cast<std::int64_t>(number);
    }
    return true;
  }
  *error = "--project has no key \"" + std::string(name) + "\"; the keys are " + key_list();
  return false;
}

}  // namespace

bool parse_pen_plan(const std::string& text, PenPlan* plan, std::string* error) {
  *plan = PenPlan{};
  std::set<std::string_view> given;
  std::string_view rest = text;
  for (;;) {
    const std::size_t comma = rest.find(',');
    // substr(0, npos) takes the rest of the text as the last item. A trailing comma leaves an
    // empty item, which has no '=' and fails; "head=120," is refused.
    if (!apply_item(rest.substr(0, comma), plan, &given, error)) return false;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  for (const PlanKey& key : plan_keys()) {
    if (key.required && !given.count(key.name)) {
      *error = "--project needs " + std::string(key.name) + "=..., " + std::string(key.what) +
               " (head, weight, buy and sell are required)";
      return false;
    }
  }
  return true;
}

}  // namespace closeout
