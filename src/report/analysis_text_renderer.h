#pragma once
// A breakdown and the lot list as text: the report's heading and criteria,
// then the breakdown by one key and the lot list, each as a table under its
// title, then what the report tells after its figures (the reference feed's
// notice, the directories not read). For a run whose outcome is a report.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "compile/compile_result.h"
#include "compile/group_key.h"
#include "report/lot_list_choice.h"

namespace closeout {

std::vector<std::string> render_analysis_text_lines(const CompileResult& result, std::optional<GroupKey> by,
                                                    bool lots, char decimal_separator = '.',
                                                    const LotListChoice& choice = {});

// The lines joined with '\n', with a final newline.
std::string render_analysis_text(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                                 char decimal_separator = '.', const LotListChoice& choice = {});
// The same text handed to `write` in pieces, in order, never whole: the lot
// list of a large operation is many megabytes.
void write_analysis_text_pieces(const CompileResult& result, std::optional<GroupKey> by, bool lots,
                                char decimal_separator, const std::function<void(std::string_view)>& write,
                                const LotListChoice& choice = {});

// The list of the lots failing the checks, when the run was asked for it,
// under its title: what follows the report.
void write_checks_text(const CompileResult& result, char decimal_separator,
                       const std::function<void(std::string_view)>& line);
// The planned pen's projection, when the run was asked for it and came to
// a report: its lines, the table and the grid, after the checks.
void write_projection_text(const CompileResult& result, char decimal_separator,
                           const std::function<void(std::string_view)>& line);

// "Breakdown: Year started", "Lot list: 60 lots", "Lot list: 10 of 60 lots".
std::string breakdown_title(GroupKey by);
std::string lot_list_title(std::size_t lots);
std::string lot_list_title(std::size_t shown, std::size_t lots);
// "Note: " and the key's group_key_note, for keys that have one.
std::string breakdown_note(GroupKey by);

}  // namespace closeout
