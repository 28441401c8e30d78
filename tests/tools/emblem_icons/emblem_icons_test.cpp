// The icons that the build makes from the emblem, read back by Qt's own
// image readers: the block pattern as Qt reads emblem.pbm, each PNG size
// with the blocks where they belong, the ICO holding the same images, and
// the SVG's rectangles covering the black blocks and nothing else.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QXmlStreamReader>

#include <fstream>
#include <sstream>

#include "tools/emblem_icons/emblem_icons.h"

using namespace closeout::emblem_icons;

namespace {

const QString kIcons = QStringLiteral(CLOSEOUT_ICON_DIR);

QString icon(const QString& name) { return kIcons + u'/' + name; }

// Reads emblem.pbm whole, in binary, and parses it with the project's parse_pbm. A parse failure
// ends the entire run through qFatal rather than failing a single test.
Pattern our_pattern() {
  std::ifstream in(CLOSEOUT_EMBLEM_PATTERN, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  Pattern pattern;
  std::string error;
  if (!parse_pbm(text.str(), &pattern, &error)) qFatal("emblem.pbm: %s", error.c_str());
  return pattern;
}

// A pixel must be fully opaque and clearly dark or clearly light; grey levels from 64 to 192 count
// as neither, so blurred block edges fail the colour check.
bool is_black(QRgb pixel) { return qAlpha(pixel) == 255 && qGray(pixel) < 64; }
bool is_white(QRgb pixel) { return qAlpha(pixel) == 255 && qGray(pixel) > 192; }

}  // namespace

class EmblemIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void thePatternIsReadAsQtReadsIt() {
    const QImage qt(QStringLiteral(CLOSEOUT_EMBLEM_PATTERN));
    QVERIFY(!qt.isNull());
    const Pattern pattern = our_pattern();
    QCOMPARE(pattern.width, qt.width());
    QCOMPARE(pattern.height, qt.height());
    for (int y = 0; y < qt.height(); ++y) {
      // A block is set exactly where Qt reads a pixel darker than mid-grey.
      for (int x = 0; x < qt.width(); ++x) QCOMPARE(pattern.at(x, y), qGray(qt.pixel(x, y)) < 128);
    }
    std::string error;
    Pattern bad;
    QVERIFY(!parse_pbm("P1\n3 2\n1 0 1\n0 1\n", &bad, &error));  // a pixel short
    // A binary PBM header with no pixel bytes after it.
    QVERIFY(!parse_pbm("P4\n3 2\n", &bad, &error));
    // A pixel value of 2, which a plain PBM does not allow.
    QVERIFY(!parse_pbm("P1\n2 1\n1 2\n", &bad, &error));
  }

  // Each size: a transparent square with the pattern's plate in the middle,
  // the plate of the pattern's proportions and each block's centre pixel of
  // the block's colour (from 48 pixels up, where a block is a pixel or more).
  void eachPngShowsThePattern_data() {
    QTest::addColumn<int>("size");
    // Sizes 16, 24 and 32 get only the plate checks; block centres are checked from 48 up.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) QTest::newRow(QByteArray::number(size)) << size;
  }
  void eachPngShowsThePattern() {
    QFETCH(int, size);
    const Pattern pattern = our_pattern();
    QImage image(icon(QStringLiteral("closeout-history-%1.png").arg(size)));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(size, size));
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Clear corners show the plate stops short of the square's edges.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);

    // Grows, by rectangle union, to the bounding box of every pixel that is not clear.
    QRect plate;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb pixel = image.pixel(x, y);
        QVERIFY2(qAlpha(pixel) == 0 || is_black(pixel) || is_white(pixel), "only clear, black and white");
        if (qAlpha(pixel) != 0) plate |= QRect(x, y, 1, 1);
      }
    }
    // At 32 px the plate must be over 24 px wide, and its height must match width × pattern.height
    // / pattern.width to within a pixel.
    QVERIFY(plate.width() > size * 3 / 4);
    QVERIFY(qAbs(plate.height() - plate.width() * pattern.height / pattern.width) <= 1);
    QVERIFY(qAbs(plate.center().x() - size / 2) <= 1 && qAbs(plate.center().y() - size / 2) <= 1);
    // Every pixel inside the bounding box must be opaque, so the plate is one solid rectangle with
    // no clear gaps.
    for (int y = 0; y < plate.height(); ++y) {
      for (int x = 0; x < plate.width(); ++x) QVERIFY(qAlpha(image.pixel(plate.left() + x, plate.top() + y)) != 0);
    }
    if (size < 48) return;
    for (int by = 0; by < pattern.height; ++by) {
      for (int bx = 0; bx < pattern.width; ++bx) {
        // Samples each block's centre. With a 240-px plate and a 12-block-wide pattern, block 0
        // lands at left + 240/24 = left + 10 and block 1 at left + 30.
        const int x = plate.left() + (2 * bx + 1) * plate.width() / (2 * pattern.width);
        const int y = plate.top() + (2 * by + 1) * plate.height() / (2 * pattern.height);
        QVERIFY2(is_black(image.pixel(x, y)) == pattern.at(bx, by),
                 qPrintable(QStringLiteral("block %1,%2 at %3 px").arg(bx).arg(by).arg(size)));
      }
    }
  }

  void theIcoHoldsTheSameImages() {
    QImageReader reader(icon(QStringLiteral("closeout-history.ico")));
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    // The five sizes are checked at the end as 16, 24, 32, 48 and 256, so sizes 64 and 128 exist
    // only as PNGs.
    QCOMPARE(reader.imageCount(), 5);
    QList<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
      QVERIFY(reader.jumpToImage(i));
      const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
      QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
      sizes << image.width();
      const QImage png =
          QImage(icon(QStringLiteral("closeout-history-%1.png").arg(image.width()))).convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QRgb a = image.pixel(x, y), b = png.pixel(x, y);
          // Clear pixels need only matching alpha, because their colour channels never show;
          // opaque pixels must match the PNG exactly.
          QVERIFY2(qAlpha(a) == qAlpha(b) && (qAlpha(a) == 0 || a == b),
                   qPrintable(QStringLiteral("%1 px at %2,%3").arg(image.width()).arg(x).arg(y)));
        }
      }
    }
    // The order in which the reader lists the images is not fixed, so the sizes are sorted before
    // comparing.
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 256}));
  }

  void theSvgCoversTheBlackBlocks() {
    QFile file(icon(QStringLiteral("closeout-history.svg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Pattern pattern = our_pattern();
    QXmlStreamReader xml(&file);
    // Counts how many black rectangles cover each pattern cell. Black cells must end at exactly 1
    // and white cells at 0, so overlapping rectangles fail as well as missing ones.
    QVector<int> cover(pattern.width * pattern.height, 0);
    int left = -1, top = -1;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == u"svg") {
        const QStringList box = xml.attributes().value(QStringLiteral("viewBox")).toString().split(u' ');
        QCOMPARE(box.size(), 4);
        QCOMPARE(box[2], box[3]);  // square
        // The pattern sits centred in the square viewBox; a viewBox 20 wide around a 16-wide
        // pattern gives left = 2.
        left = (box[2].toInt() - pattern.width) / 2;
        top = (box[3].toInt() - pattern.height) / 2;
      } else if (xml.name() == u"rect") {
        const auto number = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toInt(); };
        // Rectangles of any other fill are skipped and cover nothing.
        if (xml.attributes().value(QStringLiteral("fill")) != u"#000000") continue;
        for (int y = number("y"); y < number("y") + number("height"); ++y) {
          for (int x = number("x"); x < number("x") + number("width"); ++x) {
            // A black rectangle that reaches outside the centred pattern fails here.
            QVERIFY(x - left >= 0 && x - left < pattern.width && y - top >= 0 && y - top < pattern.height);
            ++cover[(y - top) * pattern.width + (x - left)];
          }
        }
      }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    for (int y = 0; y < pattern.height; ++y) {
      for (int x = 0; x < pattern.width; ++x) QCOMPARE(cover[y * pattern.width + x], pattern.at(x, y) ? 1 : 0);
    }
  }
};

// QTEST_MAIN builds the application and runs each private slot as a test. The moc include supplies
// the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(EmblemIconsTest)
#include "emblem_icons_test.moc"
