#pragma once
// What every fuzz target insists on beyond "no crash": a broken promise
// aborts with a message, which libFuzzer (and the corpus replay) report as a
// failure with the input that caused it.

#include <string>
#include <string_view>
#include <vector>

namespace closeout::fuzz {

// Aborts with `what` when `condition` is false.
void require(bool condition, std::string_view what);

// Valid UTF-8: no stray or missing continuation bytes, no overlong forms, no
// surrogates, nothing past U+10FFFF.
bool is_valid_utf8(std::string_view text);

// Splits CSV text (RFC 4180, CRLF or LF line ends) into rows of fields.
// Returns false when a quoted field is not closed or a quote stands inside
// an unquoted field.
bool parse_csv(std::string_view text, std::vector<std::vector<std::string>>* rows);

}  // namespace closeout::fuzz
