#include "app/screenshot_tour.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "criteria_window/criteria_window.h"
#include "summary_window/summary_window.h"

namespace {

constexpr int kSettleMs = 400;  // time for the window system to map and paint

// What the window system shows of the window, or its own rendering when the
// screen cannot be read.
bool save_window(QWidget& window, const QString& path) {
  QPixmap picture;
  if (QScreen* screen = window.screen()) picture = screen->grabWindow(window.winId());
  if (picture.isNull()) picture = window.grab();
  if (picture.save(path)) return true;
  std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
  return false;
}

void finish(bool ok) { QCoreApplication::exit(ok ? 0 : 1); }

}  // namespace

void start_screenshot_tour(CriteriaWindow& window, const QString& directory) {
  QTimer::singleShot(kSettleMs, &window, [&window, directory] {
    QDir().mkpath(directory);
    window.findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("2019"));
    window.findChild<QLineEdit*>(QStringLiteral("Text1(1)"))->setText(QStringLiteral("2023"));
    window.findChild<QComboBox*>(QStringLiteral("Combo1(2)"))->setCurrentText(QStringLiteral("Steers"));
    auto* feeds = window.findChild<QComboBox*>(QStringLiteral("Combo1(5)"));
    for (int i = 0; i < feeds->count(); ++i) {
      if (feeds->itemText(i).trimmed() == QStringLiteral("corn")) feeds->setCurrentIndex(i);
    }
    QApplication::processEvents();
    if (!save_window(window, QDir(directory).filePath(QStringLiteral("criteria-window.png")))) {
      return finish(false);
    }
    window.findChild<QAction*>(QStringLiteral("compile"))->trigger();
    QTimer::singleShot(kSettleMs, &window, [&window, directory] {
      SummaryWindow* summary = window.summary_window();
      if (!summary) {
        std::fprintf(stderr, "screenshots: the compile showed no report\n");
        return finish(false);
      }
      finish(save_window(*summary, QDir(directory).filePath(QStringLiteral("summary-window.png"))));
    });
  });
}
