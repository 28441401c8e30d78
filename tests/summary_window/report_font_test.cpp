// The report's font on this machine's own fonts (not the fonts the other
// window tests are limited to): whatever monospaced fonts are installed,
// every character the report may hold is one width, so its columns line up.
// Qt calls some such fonts proportional (Noto Sans Mono): what counts is the
// advance of each character, not the font's flag.

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTest>

#include "summary_window/report_font.h"

class ReportFontTest : public QObject {
  Q_OBJECT

 private slots:
  void every_character_of_a_report_is_one_width() {
    // Record texts with accented letters, a euro sign, and U+FFFD for a byte
    // that shows as nothing else.
    const QStringList lines = {QStringLiteral("CAF\u00c9 \u20ac FEEDERS"), QStringLiteral("RR 2\ufffdBOX"),
                               QStringLiteral("Return on Investment(%): 11.96")};
    const QFont font = report_font(lines);
    QVERIFY2(has_one_advance(font, lines), qPrintable(font.family()));
  }

  void the_check_is_the_advance_not_the_flag() {
    const QStringList ascii = {QStringLiteral("Head In:        24071   Purchase $/Head:  1055.34")};
    if (QFontDatabase::hasFamily(QStringLiteral("Noto Sans Mono"))) {
      QVERIFY(has_one_advance(QFont(QStringLiteral("Noto Sans Mono")), ascii));
    }
    if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))) {
      QVERIFY(!has_one_advance(QFont(QStringLiteral("DejaVu Sans")), ascii));
    }
  }
};

QTEST_MAIN(ReportFontTest)
#include "report_font_test.moc"
