/*
 * Builds the checks' texts and their table: the title with a count of distinct lots, the words for
 * lots left out, and one row per failed check.
 */
#include "report/checks_table.h"

#include <cmath>
#include <set>
#include <utility>

#include "records/number_text.h"

namespace closeout {
namespace {

std::string lots_text(std::int64_t lots) { return std::to_string(lots) + (lots == 1 ? " lot" : " lots"); }

// The ends as --check gives them, the lot's own purchase weight as a value.
std::string range_applied(const FailedCheck& failed, char decimal_separator) {
  // An infinite end prints as nothing, so a check with no low end reads as ".." followed by the
  // high end.
  std::string low = std::isinf(failed.low) ? "" : check_end_text(failed.low);
  // A low end taken from the lot's purchase weight prints as a value, with the check's decimals.
  if (failed.low_is_purchase_weight && !std::isinf(failed.low)) {
    low = check_value_text(failed.check, failed.low, decimal_separator);
  }
  return low + ".." + (std::isinf(failed.high) ? "" : check_end_text(failed.high));
}

}  // namespace

std::string check_value_text(CheckId check, double value, char decimal_separator) {
  const CheckDefinition& definition = check_definitions()[static_cast<std::size_t>(check)];
  // Two decimals beyond the figure's own: a value just outside an end does
  // not print as the end. The head counts: any part of a head.
  const int decimals = definition.figure ? figure_entry(*definition.figure).decimals + 2 : 2;
  return fixed_text(value, decimals, decimal_separator);
}

std::size_t flagged_lot_count(const std::vector<FlaggedLot>& flagged) {
  // Lots are told apart by directory and record, so a lot that fails two checks counts once.
  std::set<std::pair<std::string, std::uint64_t>> lots;
  for (const FlaggedLot& lot : flagged) lots.emplace(lot.directory, lot.record);
  return lots.size();
}

std::string checks_title(const RunAnalysis& analysis) {
  const auto lots = static_cast<std::int64_t>(flagged_lot_count(analysis.flagged));
  // Lots that were left out are counted as such; otherwise they are counted as flagged.
  return analysis.flagged_left_out ? "Left out for failing the checks: " + lots_text(lots)
                                   : "Checks: " + lots_text(lots) + " flagged";
}

std::string left_out_words(std::int64_t lots) {
  return lots_text(lots) + " failing the checks (see --checks)";
}

AnalysisTable checks_table(const std::vector<FlaggedLot>& flagged, char decimal_separator) {
  // Four text columns. The record is marked ASCII, so its width is its byte count.
  AnalysisTable table({"Directory", "Record", "Lot", "Check", "Value", "Range"}, 4);
  // One row per failed check, in the given order: a lot can take several rows.
  for (const FlaggedLot& lot : flagged) {
    const CheckDefinition& check = check_definitions()[static_cast<std::size_t>(lot.failed.check)];
    table.add_cell(lot.directory);
    table.add_cell(std::to_string(lot.record), true);
    table.add_cell(lot.name);
    table.add_cell(check.label);
    table.add_cell(check_value_text(lot.failed.check, lot.failed.value, decimal_separator));
    table.add_cell(range_applied(lot.failed, decimal_separator));
  }
  return table;
}

}  // namespace closeout
