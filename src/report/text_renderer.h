#pragma once
// The report as plain text at fixed character columns, exactly as the
// summary window shows it in a fixed-pitch font.

#include <string>
#include <vector>

#include "report/report_model.h"

namespace closeout {

// Each item goes to its column (counted in characters, from 1), padded with
// spaces; when the line already reaches past the column, the item starts at
// that column of a new line. Lines are right-trimmed.
std::vector<std::string> render_text_lines(const Report& report, char decimal_separator = '.');

// The lines joined with '\n', with a final newline.
std::string render_text(const Report& report, char decimal_separator = '.');

}  // namespace closeout
