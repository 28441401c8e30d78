/*
 * Builds the Checks dialog from the check definitions. Each changeable check gets a low and a high
 * box, kept in low_ and high_ at its row's index; the other checks get a fixed note instead.
 * show_ranges fills the boxes. ok_Click reads every pair through read_check_range into a copy and
 * commits to ranges_ only when all of them read. Defaults only refills the boxes, and nothing is
 * taken until OK.
 */
#include "criteria_window/checks_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "dialogs/utf8_text.h"

namespace {

// An empty end takes the given limit. Otherwise the C locale's point is tried first and then the
// system locale, so "0.5" reads everywhere and "0,5" reads where the comma is the separator. A
// result that is not finite fails.
bool read_end(const QString& text, double empty_value, double* value) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    *value = empty_value;
    return true;
  }
  bool ok = false;
  *value = QLocale::c().toDouble(trimmed, &ok);
  if (!ok) *value = QLocale().toDouble(trimmed, &ok);
  return ok && std::isfinite(*value);
}

}  // namespace

bool read_check_range(const closeout::CheckDefinition& check, const QString& low, const QString& high,
                      closeout::CheckRange* range) {
  // The open ends are minus and plus infinity, so every value passes an empty end.
  constexpr double kNone = std::numeric_limits<double>::infinity();
  closeout::CheckRange read;
  // "purchase", in any case and with blanks around it, counts only for the market weight's low
  // end. The low value is then not read, and the low > high test is skipped.
  read.low_is_purchase_weight = check.id == closeout::CheckId::market_weight &&
                                low.trimmed().compare(QStringLiteral("purchase"), Qt::CaseInsensitive) == 0;
  // Ends are read into a local copy, so *range is left untouched when either end fails.
  if (!read.low_is_purchase_weight && !read_end(low, -kNone, &read.low)) return false;
  if (!read_end(high, kNone, &read.high)) return false;
  // Equal ends pass, so a range such as 5..5 is accepted.
  if (!read.low_is_purchase_weight && read.low > read.high) return false;
  *range = read;
  return true;
}

ChecksDialog::ChecksDialog(const closeout::CheckRanges& ranges, QWidget* parent)
    : QDialog(parent), ranges_(ranges), error_(new QLabel(this)) {
  setObjectName(QStringLiteral("checksDialog"));
  setWindowTitle(QStringLiteral("Checks"));
  auto* grid = new QGridLayout;
  const QStringList headings = {QStringLiteral("Check"), QStringLiteral("Low"), QStringLiteral("High"),
                                QStringLiteral("Why a value outside is not believed")};
  for (int c = 0; c < headings.size(); ++c) {
    grid->addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(headings[c]), this), 0, c);
  }
  const auto& checks = closeout::check_definitions();
  for (std::size_t i = 0; i < checks.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grid->addWidget(new QLabel(text_of(checks[i].label), this), row, 0);
    if (checks[i].changeable) {
      // One loop builds both boxes; comparing the array's address tells which end the box is and
      // which column it goes in.
      for (auto* ends : {&low_, &high_}) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("%1.%2").arg(text_of(checks[i].name), ends == &low_ ? "low" : "high"));
        box->setPlaceholderText(QStringLiteral("no limit"));
        (*ends)[i] = box;
        grid->addWidget(box, row, ends == &low_ ? 1 : 2);
      }
    } else {
      grid->addWidget(new QLabel(QStringLiteral("head sold + deads at most head in"), this), row, 1, 1, 2);
    }
    auto* why = new QLabel(text_of(checks[i].reason), this);
    why->setWordWrap(true);
    grid->addWidget(why, row, 3);
  }
  grid->setColumnStretch(3, 1);
  error_->setObjectName(QStringLiteral("error"));
  error_->setWordWrap(true);
  error_->setStyleSheet(QStringLiteral("color: #b00000"));
  auto* note = new QLabel(QStringLiteral("A value at an end passes. An end left empty sets no limit; the market "
                                         "weight's low end \"purchase\" is the lot's own purchase weight."),
                          this);
  note->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* defaults = buttons->addButton(QStringLiteral("&Defaults"), QDialogButtonBox::ResetRole);
  defaults->setObjectName(QStringLiteral("defaults"));
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(note);
  layout->addWidget(error_);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &ChecksDialog::ok_Click);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(defaults, &QPushButton::clicked, this, &ChecksDialog::defaults_Click);
  show_ranges(ranges_);
  resize(760, sizeHint().height());
}

QLineEdit* ChecksDialog::low_box(closeout::CheckId check) const { return low_[static_cast<std::size_t>(check)]; }
QLineEdit* ChecksDialog::high_box(closeout::CheckId check) const { return high_[static_cast<std::size_t>(check)]; }

void ChecksDialog::show_ranges(const closeout::CheckRanges& ranges) {
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    // Checks without boxes are skipped, and their ranges are not shown.
    if (!low_[i]) continue;
    // "0.5..6" split at its "..": the ends as --check takes them.
    const QString range = text_of(closeout::range_text(ranges[i]));
    const qsizetype dots = range.indexOf(QStringLiteral(".."));
    low_[i]->setText(range.left(dots));
    high_[i]->setText(range.mid(dots + 2));
  }
  // Clears the error, so a message from a failed OK does not stay after Defaults.
  error_->clear();
}

void ChecksDialog::defaults_Click() { show_ranges(closeout::default_check_ranges()); }

void ChecksDialog::ok_Click() {
  // Starts from the current ranges, so checks without boxes keep theirs.
  closeout::CheckRanges ranges = ranges_;
  const auto& checks = closeout::check_definitions();
  for (std::size_t i = 0; i < checks.size(); ++i) {
    if (!low_[i]) continue;
    if (!read_check_range(checks[i], low_[i]->text(), high_[i]->text(), &ranges[i])) {
      error_->setText(text_of(checks[i].label) +
                      QStringLiteral(": each end a number or empty for no limit, the low end at most the high end") +
                      (checks[i].id == closeout::CheckId::market_weight ? QStringLiteral(" (or \"purchase\")")
                                                                        : QString()) + QStringLiteral("."));
      // Returns with the dialog still open; ranges_ keeps the earlier ranges, including any that
      // had already read.
      low_[i]->setFocus();
      return;
    }
  }
  ranges_ = ranges;
  accept();
}
