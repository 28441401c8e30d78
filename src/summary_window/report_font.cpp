/*
 * Picks the report's font by measuring rather than by font flags. report_font tries the system
 * fixed font, then each installed family in the list at the fixed font's point size. It returns
 * the first font in which has_one_advance finds every character of the lines and of printable
 * ASCII as wide as the digit zero.
 */
#include "summary_window/report_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QSet>

bool has_one_advance(const QFont& font, const QStringList& lines) {
  QSet<uint> characters;
  for (uint c = 0x20; c < 0x7F; ++c) characters.insert(c);
  for (const QString& line : lines) {
    for (uint c : line.toUcs4()) characters.insert(c);
  }
  const QFontMetricsF metrics(font);
  const qreal advance = metrics.horizontalAdvance(QLatin1Char('0'));
  for (uint c : characters) {
    const QString text = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    if (metrics.horizontalAdvance(text) != advance) return false;
  }
  return true;
}

QFont report_font(const QStringList& lines) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (has_one_advance(fixed, lines)) return fixed;
  for (const char* family : {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono", "Noto Mono", "FreeMono",
                             "Courier New", "Consolas", "Courier"}) {
    if (!QFontDatabase::hasFamily(QString::fromLatin1(family))) continue;
    QFont font(QString::fromLatin1(family));
    // Same point size as the system fixed font, so a fallback family does not change how large the
    // report looks.
    font.setPointSizeF(fixed.pointSizeF());
    if (has_one_advance(font, lines)) return font;
  }
  return fixed;
}
