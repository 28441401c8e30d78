#pragma once
// The year boxes' completion (compile/year_completion.h) on the window's texts.

#include <QString>

#include "compile/year_completion.h"

struct YearCompletion {
  QString text;       // what the box holds afterwards
  bool too_long = false;  // more than four characters: warn, keep the text
};

using closeout::kYearTooLongMessage;

YearCompletion complete_year(const QString& typed);
