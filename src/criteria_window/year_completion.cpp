#include "criteria_window/year_completion.h"

#include <string>

#include "records/number_text.h"
#include "records/text.h"

YearCompletion complete_year(const QString& typed) {
  const std::string text = typed.toStdString();
  YearCompletion out{QString::fromStdString(std::string(closeout::trim_spaces(text)))};
  if (out.text.size() == 2) {
    // The number the text starts with: "7a" is 7, "ab" is 0, "-1" is -1.
    const double value = closeout::number_from_text(out.text.toStdString());
    if (value < 80) out.text.prepend(QStringLiteral("20"));
    else if (value > 80) out.text.prepend(QStringLiteral("19"));
  }
  out.too_long = out.text.size() > 4;
  return out;
}
