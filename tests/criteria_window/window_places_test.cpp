// Every window opens inside the available area of the screen, whatever its
// size and scale (CTest runs this on several screens, see CMakeLists.txt),
// and a report opens at its full width beside the criteria where that fits.

#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "criteria_window/criteria_window_under_test.h"
#include "dialogs/window_places.h"
#include "summary_window/summary_window.h"
#include "support/temp_dir.h"
#include "tools/sample_operation.h"

class WindowPlacesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { closeout::sample::write_sample_operation(drive_.path()); }

  void every_window_opens_on_the_screen() {
    const bool room_for_report = qEnvironmentVariableIsSet("CLOSEOUT_ROOM_FOR_REPORT");
    if (room_for_report) {
      // A menu font that makes the commands wider than the report.
      QFont larger = QApplication::font("QMenuBar");
      larger.setPointSizeF(larger.pointSizeF() * 1.3);
      QApplication::setFont(larger, "QMenuBar");
    }
    WindowPlaces places(nullptr);
    qApp->installEventFilter(&places);
    CriteriaWindowUnderTest criteria(drive_.path());
    QVERIFY(criteria.show_active());
    criteria.box("Text1(0)")->setText("2014");
    criteria.box("Text1(1)")->setText("2023");
    criteria.choose("compile");
    SummaryWindow* summary = criteria.window->summary_window();
    QVERIFY(summary);
    for (const char* view : {"breakdown", "lots", "trends", "definitions"}) summary->findChild<QAction*>(view)->trigger();

    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    qInfo("screen %dx%d", room.width(), room.height());
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible()) continue;
      ++windows;
      QVERIFY2(room.contains(window->frameGeometry()),
               qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(window->objectName()).arg(window->x())
                              .arg(window->y()).arg(window->frameGeometry().width()).arg(window->frameGeometry().height())));
    }
    QCOMPARE(windows, 6);

    if (room_for_report) {
      QVERIFY(!summary->frameGeometry().intersects(criteria.window->frameGeometry()));
      QCOMPARE(summary->findChild<QPlainTextEdit*>()->horizontalScrollBar()->maximum(), 0);  // not cut
      // Every command on the menu bar, none behind its ">>".
      QMenuBar* bar = summary->menuBar();
      for (QAction* action : bar->actions()) {
        QVERIFY2(bar->rect().contains(bar->actionGeometry(action)), qPrintable(action->objectName()));
      }
    }
  }

 private:
  closeout::test_support::TempDir drive_;
};

QTEST_MAIN(WindowPlacesTest)
#include "window_places_test.moc"
