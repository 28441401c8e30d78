#pragma once
// number_from_text for the millions of fed amounts and costs of a feed file:
// the common texts ("-1234.5", "  -12") are read without building strings,
// and give the very same double; anything else goes to number_from_text.

#include <string_view>

namespace closeout {

double fast_number_from_text(std::string_view text);

}  // namespace closeout
