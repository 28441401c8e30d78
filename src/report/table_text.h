#pragma once
// A table as plain text: columns as wide as their widest entries, texts to
// the left and numbers to the right.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/analysis_table.h"

namespace closeout {

// The table as text: each column as wide as its widest entry (its heading's
// longest word, when the heading wraps), two spaces apart, texts to the
// left and numbers to the right; each line right-trimmed and handed to
// `line` (valid until the next call).
void write_table_text(const AnalysisTable& table, const std::function<void(std::string_view line)>& line);
// The same lines, each ending in '\n', handed to `write` in pieces, in
// order; those of a long table are formed on two threads, a piece of rows
// at a time, and never stand whole in memory.
void write_table_text_pieces(const AnalysisTable& table, const std::function<void(std::string_view)>& write);
// The same text appended to *out.
void append_table_text(const AnalysisTable& table, std::string* out);
std::vector<std::string> table_text_lines(const AnalysisTable& table);

}  // namespace closeout
