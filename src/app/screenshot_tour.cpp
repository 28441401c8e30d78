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
#include <iterator>
#include <string_view>

#include "criteria_window/criteria_window.h"
#include "summary_window/analysis_views.h"
#include "summary_window/box_plot.h"
#include "summary_window/breakdown_view.h"
#include "summary_window/flagged_lots_view.h"
#include "summary_window/lots_view.h"
#include "summary_window/summary_window.h"
#include "summary_window/trends_view.h"

namespace {

constexpr int kSettleMs = 400;  // time for the window system to map and paint

// What the window system shows of the window, or its own rendering when the
// screen cannot be read. On Windows the screen holds only what is on it at
// that moment (a change not yet repainted, a part beyond the screen's edge
// black): there the window's own rendering, which is what it paints.
bool save_window(QWidget& window, const QString& path) {
  QPixmap picture;
#ifndef Q_OS_WIN
  if (QScreen* screen = window.screen()) picture = screen->grabWindow(window.winId());
#endif
  if (picture.isNull()) picture = window.grab();
  if (picture.save(path)) return true;
  std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
  return false;
}

void finish(bool ok) { QCoreApplication::exit(ok ? 0 : 1); }

// Opens each view of the summary window's run in turn, on its own, and
// saves it once painted: the breakdown by year with the box plot of the
// cost of gain, the lot list sorted by the return per head, the trend of the
// cost of gain, the lots failing the checks.
void take_analysis_views(SummaryWindow& summary, const QString& directory, int step = 0) {
  struct View {
    const char* action;
    const char* file;
  };
  static constexpr View kViews[] = {
      {"breakdown", "breakdown-view.png"}, {"lots", "lots-view.png"}, {"trends", "trends-view.png"},
      {nullptr, "flagged-lots.png"}};  // from the status line's link, not the menu
  if (step == static_cast<int>(std::size(kViews))) return finish(true);
  AnalysisViews* views = summary.analysis_views();
  if (kViews[step].action) {
    summary.findChild<QAction*>(QString::fromLatin1(kViews[step].action))->trigger();
  } else {
    views->flaggedLots_Click();
  }
  QWidget* view = nullptr;
  switch (step) {
    case 0:
      views->breakdown_view()->choose_key(closeout::GroupKey::year);
      views->breakdown_view()->box_plot()->choose_figure(closeout::FigureId::cost_of_gain);
      view = views->breakdown_view();
      break;
    case 1: {
      const std::string_view heading = closeout::figure_entry(closeout::FigureId::return_per_head).label;
      views->lots_view()->sort_by(QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size())),
                                  Qt::DescendingOrder);
      view = views->lots_view();
      break;
    }
    case 2:
      views->trends_view()->choose_figure(closeout::FigureId::cost_of_gain);
      view = views->trends_view();
      break;
    default:
      view = views->flagged_lots_view();
      break;
  }
  QTimer::singleShot(kSettleMs, &summary, [&summary, view, directory, step] {
    if (!save_window(*view, QDir(directory).filePath(QString::fromLatin1(kViews[step].file)))) return finish(false);
    view->close();
    take_analysis_views(summary, directory, step + 1);
  });
}

}  // namespace

void start_screenshot_tour(CriteriaWindow& window, const QString& directory) {
  QTimer::singleShot(kSettleMs, &window, [&window, directory] {
    QDir().mkpath(directory);
    window.findChild<QLineEdit*>(QStringLiteral("Text1(0)"))->setText(QStringLiteral("2019"));
    window.findChild<QLineEdit*>(QStringLiteral("Text1(1)"))->setText(QStringLiteral("2023"));
    window.findChild<QComboBox*>(QStringLiteral("Combo1(2)"))->setCurrentText(QStringLiteral("Steers"));
    // Stricter days on feed than the usual checks, so that the sample has lots to flag.
    closeout::CheckRanges ranges = window.check_ranges();
    ranges[static_cast<std::size_t>(closeout::CheckId::days_fed)].low = 160;
    window.set_check_ranges(ranges);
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
      if (!save_window(*summary, QDir(directory).filePath(QStringLiteral("summary-window.png")))) {
        return finish(false);
      }
      take_analysis_views(*summary, directory);
    });
  });
}
