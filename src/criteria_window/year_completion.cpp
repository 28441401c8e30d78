/*
 * Wraps closeout::complete_year for Qt strings, converting through UTF-8 std::string both ways.
 */
#include "criteria_window/year_completion.h"

#include <string>

YearCompletion complete_year(const QString& typed) {
  const closeout::CompletedYear year = closeout::complete_year(typed.toStdString());
  return YearCompletion{QString::fromStdString(year.text), year.too_long};
}
