/*
 * Turns one report item into its text: text as stored, figures by their pattern, and bare values
 * with a leading space when not negative and always a trailing space.
 */
#include "report/report_model.h"

#include <cmath>
#include <cstdint>

#include "records/number_text.h"

namespace closeout {

std::string item_text(const ReportItem& item, char decimal_separator) {
  switch (item.kind) {
    case ReportItem::Kind::text:
      return item.text;
    case ReportItem::Kind::figure:
      return figure_text(item.figure, decimal_separator);
    case ReportItem::Kind::value: {
      std::string number;
      // Whole numbers under 9.2e18 in magnitude fit int64 and print as digits, so 250.0 gives "
      // 250 "; others use general_text with 7 or 15 significant digits.
      if (item.whole_number && std::fabs(item.number) < 9.2e18) {
        number = std::to_string(static_cast<std::int64_t>(item.number));
      } else {
        number = general_text(item.number, item.single_precision ? 7 : 15, decimal_separator);
      }
      // A space stands where a plus sign would; one space follows.
      return (number.front() == '-' ? "" : " ") + number + " ";
    }
  }
  return {};
}

}  // namespace closeout
