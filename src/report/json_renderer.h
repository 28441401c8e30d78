#pragma once
// The whole result of a run as one JSON object, for scripts, whatever the
// outcome: the outcome and its message, the operator heading, the criteria
// as applied, the year warnings and notices, the run totals, the figures
// (value null when not available) and every directory with whether it was
// read and why not.

#include <string>
#include <string_view>
#include <vector>

#include "compile/compile_result.h"

namespace closeout {

std::string render_json(const CompileResult& result);

// The parts of that document, for documents that tell more of a run.
class JsonWriter;
// Every member of the result's object, in order, inside an object begun.
void write_result_members(JsonWriter& json, const CompileResult& result);
// Run totals (or a part's), currency in dollars.
void write_totals(JsonWriter& json, const RunTotals& totals);
// The members of that object, in order: each key and how its value is
// appended, for writers of millions of them.
struct TotalsMember {
  std::string_view key;
  void (*append)(std::string* out, const RunTotals& totals);
};
const std::vector<TotalsMember>& totals_members();
// {"label", "value" (null when not available), "text"}.
void write_figure(JsonWriter& json, const Figure& figure);

}  // namespace closeout
