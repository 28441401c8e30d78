#include "summary_window/report_printing.h"

#include "summary_window/report_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace {

constexpr double kLargestPoints = 10;
constexpr double kSmallestPoints = 5;
// QTextDocument::print keeps 2 cm on each side inside the page's paint area,
// and the document its own small margin; a little slack on top of both.
constexpr double kPrintMarginPoints = 2 / 2.54 * 72;
constexpr double kSlackPoints = 12;

qsizetype widest(const QStringList& lines) {
  qsizetype columns = 1;
  for (const QString& line : lines) columns = std::max(columns, line.size());
  return columns;
}

// The largest size up to kLargestPoints at which the widest line fits.
QFont fitting_font(const QStringList& lines, QPagedPaintDevice* device) {
  QFont font = report_font(lines);
  font.setPointSizeF(kLargestPoints);
  const QFontMetricsF metrics(font, device);
  const double column_points = metrics.horizontalAdvance(u'0') * 72.0 / device->logicalDpiX();
  const double room =
      device->pageLayout().paintRect(QPageLayout::Point).width() - 2 * kPrintMarginPoints - kSlackPoints;
  const double needed = column_points * static_cast<double>(widest(lines));
  if (needed > room) font.setPointSizeF(std::max(kSmallestPoints, kLargestPoints * room / needed));
  return font;
}

}  // namespace

QPageSize local_paper() {
  return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

void print_report_lines(const QStringList& lines, QPagedPaintDevice* device) {
  QTextDocument document;
  document.setDefaultFont(fitting_font(lines, device));
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::NoWrap);
  document.setDefaultTextOption(option);
  document.setPlainText(lines.join(u'\n'));
  document.print(device);
}
