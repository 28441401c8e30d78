// The About box names the program's licence and the Qt it runs on.

#include <QTest>

#include "app/about_box.h"
#include "dialogs/recording_message_boxes.h"

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void names_the_licence_and_the_qt_version() {
    RecordingMessageBoxes messages;
    show_about_box(messages);
    QCOMPARE(messages.shown.size(), std::size_t{1});
    QCOMPARE(messages.shown[0].title, QStringLiteral("About Closeout History"));
    const QString text = messages.shown[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("Closeout History 0.")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("GNU General Public License")));
    QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(text.contains(QStringLiteral("ABSOLUTELY NO WARRANTY")));
    QVERIFY(text.contains(QStringLiteral("Qt %1 ").arg(QString::fromLatin1(qVersion()))));
    QVERIFY(text.contains(QStringLiteral("Qt Charts under the GNU GPL version 3")));
  }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
