#pragma once
// "Checks": the ranges a lot's own figures are held to, a row per check
// with its low and high ends and why a value outside is not believed. An
// end left empty sets no limit; the market weight's low end may be
// "purchase" (the lot's own purchase weight). OK takes the ranges only when
// every one reads; "Defaults" puts the usual ones back.

#include <QDialog>
#include <array>

#include "compile/lot_checks.h"

class QLabel;
class QLineEdit;
class QString;

// A check's range from the texts of its ends: empty for no limit, a number
// with a point (or the system's decimal separator), "purchase" for the
// market weight's low end. False when an end does not read or low > high.
// Read here, not by the C library, whose numbers follow the process locale.
bool read_check_range(const closeout::CheckDefinition& check, const QString& low, const QString& high,
                      closeout::CheckRange* range);

class ChecksDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ChecksDialog(const closeout::CheckRanges& ranges, QWidget* parent = nullptr);

  // As OK took them.
  const closeout::CheckRanges& ranges() const { return ranges_; }
  // The boxes of a check's ends (null for the head count, which has none).
  QLineEdit* low_box(closeout::CheckId check) const;
  QLineEdit* high_box(closeout::CheckId check) const;

 public slots:
  void ok_Click();
  void defaults_Click();

 private:
  void show_ranges(const closeout::CheckRanges& ranges);

  closeout::CheckRanges ranges_;
  std::array<QLineEdit*, closeout::kCheckCount> low_{};
  std::array<QLineEdit*, closeout::kCheckCount> high_{};
  QLabel* error_;
};
