#include "compile/year_completion.h"

#include "records/number_text.h"
#include "records/text.h"

namespace closeout {

CompletedYear complete_year(std::string_view typed) {
  CompletedYear out{std::string(trim_spaces(typed))};
  if (utf8_length(out.text) == 2) {
    // The number the text starts with: "7a" is 7, "ab" is 0, "-1" is -1.
    const double value = number_from_text(out.text);
    if (value < 80) out.text.insert(0, "20");
    else if (value > 80) out.text.insert(0, "19");
  }
  out.too_long = utf8_length(out.text) > 4;
  return out;
}

}  // namespace closeout
