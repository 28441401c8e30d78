// The checks and the spread in the desktop program: "Exclude flagged lots"
// in the criteria window, the count of flagged lots on the summary window's
// status line and their list, the Checks page where the ranges are changed,
// and the Breakdown view's box plot of the lots' figures.
//
// The operation: three lots of 100 head started in 2004, each 150 days on
// feed (15,000 head days), 600 lb a head in (60,000 lb), 98 sold, 2 dead:
//   GOOD  gain 45,000 lb: ADG 3.000; 270,000 lb DM, F:G 6.00; sold at 1,050 lb.
//   FAST  gain 105,000 lb: ADG 7.000 (above 6); 630,000 lb DM, F:G 6.00; sold at 1,050 lb.
//   NOSALE as GOOD but never sold: market weight 0, below its 600 lb in.
// and, the same but for their gain, sold at 1,050 lb, two later lots:
//   Y2005 started 2005, gain 60,000 lb: ADG 4.000.  Y2006 started 2006, gain 30,000 lb: ADG 2.000.

#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineSeries>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "criteria_window/checks_dialog.h"
#include "criteria_window/criteria_window_under_test.h"
#include "summary_window/analysis_views.h"
#include "summary_window/box_plot.h"
#include "summary_window/breakdown_view.h"
#include "summary_window/flagged_lots_view.h"
#include "summary_window/lots_view.h"
#include "summary_window/summary_window.h"
#include "summary_window/trends_view.h"
#include "support/data_directory_writer.h"
#include "support/temp_dir.h"

using closeout::test_support::TempDir;

namespace {

closeout::LotRecord lot(const std::string& name, float gain, float dry_matter, const std::string& start = "03/15/2004") {
  closeout::LotRecord record = closeout::test_support::closed_lot(name, start);
  record.purchase_weight = 60000;
  record.head_days = 15000;
  record.gain = gain;
  record.feed_dry_matter = dry_matter;
  record.sold_count_1 = 98;
  record.deads = 2;
  return record;
}

void write_operation(const std::filesystem::path& drive) {
  closeout::test_support::DataDirectoryFiles files;
  files.lots = {lot("GOOD", 45000, 270000), lot("FAST", 105000, 630000), lot("NOSALE", 45000, 270000),
                lot("Y2005", 60000, 360000, "03/15/2005"), lot("Y2006", 30000, 180000, "03/15/2006")};
  for (const char* sold : {"GOOD", "FAST", "Y2005", "Y2006"}) files.market.push_back(closeout::test_support::sale(sold, 98, 1050));
  closeout::test_support::write_data_directory(drive / "DEREZEZ", files);
}

QStringList row_of(const QTableWidget* table, int row) {
  QStringList cells;
  for (int c = 0; c < table->columnCount(); ++c) cells << table->item(row, c)->text();
  return cells;
}

}  // namespace

class CriteriaWindowChecksTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale::c());
    write_operation(drive_.path());
  }

  void init() {
    settings_ = std::make_unique<QSettings>(QString::fromStdString((drive_.path() / "settings.ini").string()),
                                            QSettings::IniFormat);
    settings_->clear();
    criteria_ = std::make_unique<CriteriaWindowUnderTest>(drive_.path(), settings_.get());
    QVERIFY(criteria_->show_active());
  }
  void cleanup() {
    criteria_.reset();
    settings_.reset();
  }

  // Without exclusion the report is the plain one, and only the status line
  // tells of the flagged lots; their list is a view of its own.
  void flagged_lots_on_the_status_line() {
    SummaryWindow* summary = compile();
    QLabel* link = summary->flagged_link();
    QVERIFY(link->isVisible());
    QVERIFY(link->text().contains(QStringLiteral(">2 lots failing the checks<")));
    QVERIFY(summary->report_lines().filter(QStringLiteral("Left out")).isEmpty());
    QVERIFY(summary->report_lines().filter(QStringLiteral("Checks")).isEmpty());

    emit link->linkActivated(QStringLiteral("flagged"));
    FlaggedLotsView* view = summary->analysis_views()->flagged_lots_view();
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->findChild<QLabel*>("title")->text(), QStringLiteral("Checks: 2 lots flagged"));
    const auto* table = view->findChild<QTableWidget*>("flagged");
    QCOMPARE(table->rowCount(), 2);
    const QString directory = criteria_->box("Text2(16)")->text();
    QCOMPARE(row_of(table, 0), (QStringList{directory, "2", "FAST", "ADG (lbs/day)", "7.000", "0.5..6"}));
    QCOMPARE(row_of(table, 1), (QStringList{directory, "3", "NOSALE", "Market Wt./ Head", "0.00", "600.00..2200"}));
    const auto* ranges = view->findChild<QTableWidget*>("ranges");
    QCOMPARE(ranges->rowCount(), 7);
    QCOMPARE(row_of(ranges, 0).mid(0, 2), (QStringList{"ADG (lbs/day)", "0.5..6"}));
    QCOMPARE(row_of(ranges, 5).mid(0, 2), (QStringList{"Market Wt./ Head", "purchase..2200"}));

    // The list saved as CSV: the report's heading rows, then the list.
    QTemporaryDir folder;
    criteria_->files.next_answer = folder.filePath("flagged");
    view->findChild<QPushButton*>("saveCsv")->click();
    QFile saved(folder.filePath("flagged.csv"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(saved.readAll());
    QVERIFY(csv.contains(QStringLiteral("Checks:,Checks: 2 lots flagged\r\n")) ||
            csv.contains(QStringLiteral("Checks:,Checks: 2 lots flagged\n")));
    QVERIFY(csv.contains(QStringLiteral(",2,FAST,ADG (lbs/day),7.000,0.5..6")));
    QVERIFY(csv.contains(QStringLiteral(",3,NOSALE,Market Wt./ Head,0.00,600.00..2200")));

    // The Breakdown view's outputs hold no list of checks.
    summary->analysis_views()->breakdown_Click();
    QVERIFY(summary->analysis_views()->breakdown_view()->print_lines().filter(QStringLiteral("Checks")).isEmpty());
  }

  // Excluded, the run is the good lot alone and the report says why, in the
  // window's words; the box is remembered for the next start.
  void excluded_lots_leave_the_run() {
    criteria_->control<QCheckBox>("excludeFlagged")->setChecked(true);
    SummaryWindow* summary = compile();
    QVERIFY(summary->flagged_link()->text().contains(QStringLiteral(">2 lots left out for failing the checks<")));
    QCOMPARE(summary->report_lines().filter(QStringLiteral("Left out:")),
             QStringList{QStringLiteral(
                 "              Left out: 2 lots failing the checks (see the summary window's status line)")});
    const QStringList& lines = summary->report_lines();
    QCOMPARE(lines[lines.indexOf(QRegularExpression(QStringLiteral(" *Lots Included:.*"))) + 1].trimmed(),
             QStringLiteral("1"));
    QVERIFY(lines.contains(QStringLiteral("              Head In:        100           Purchase $/Head:         0.00")));
    QVERIFY(lines.contains(QStringLiteral("              ADG (lbs/day): 3.0            Feed $/CWT Gain:         0.00")));

    criteria_.reset();
    CriteriaWindowUnderTest next(drive_.path(), settings_.get());
    QVERIFY(next.control<QCheckBox>("excludeFlagged")->isChecked());
    next.choose("clearCriteria");
    QVERIFY(!next.control<QCheckBox>("excludeFlagged")->isChecked());
  }

  // The Checks page: a wider ADG range lets FAST pass; the ranges are kept
  // for the next start; an end that does not read keeps the page open.
  void ranges_changed_on_the_checks_page() {
    answer_checks_page([](ChecksDialog* page) {
      QCOMPARE(page->low_box(closeout::CheckId::adg)->text(), QStringLiteral("0.5"));
      QCOMPARE(page->high_box(closeout::CheckId::adg)->text(), QStringLiteral("6"));
      QCOMPARE(page->low_box(closeout::CheckId::market_weight)->text(), QStringLiteral("purchase"));
      QVERIFY(!page->low_box(closeout::CheckId::head_count));
      page->high_box(closeout::CheckId::adg)->setText(QStringLiteral("7.5x"));
      page->ok_Click();
      QVERIFY(page->isVisible());
      QVERIFY(page->findChild<QLabel*>("error")->text().startsWith(QStringLiteral("ADG (lbs/day): ")));
      page->high_box(closeout::CheckId::adg)->setText(QStringLiteral("7.5"));
      page->ok_Click();
    });
    QCOMPARE(criteria_->window->check_ranges()[0].high, 7.5);
    SummaryWindow* summary = compile();
    QVERIFY(summary->flagged_link()->text().contains(QStringLiteral(">1 lot failing the checks<")));

    criteria_.reset();
    CriteriaWindowUnderTest next(drive_.path(), settings_.get());
    QCOMPARE(next.window->check_ranges()[0].high, 7.5);
    QCOMPARE(next.window->check_ranges()[0].low, 0.5);
  }

  // ADG of the three lots: 3, 7, 3; sorted 3, 3, 7: low 3, P25 at rank 0.5
  // 3, median 3, P75 at rank 1.5 3 + 0.5 * 4 = 5, high 7. One group (2004)
  // and All, the same. The Breakdown view's table and text stay the plain ones.
  void box_plot_of_the_lots_adg() {
    SummaryWindow* summary = compile();
    summary->analysis_views()->breakdown_Click();
    BreakdownView* view = summary->analysis_views()->breakdown_view();
    view->choose_key(closeout::GroupKey::year);
    BoxPlot* plot = view->box_plot();
    QVERIFY(plot->isVisible());
    plot->choose_figure(closeout::FigureId::adg);
    QCOMPARE(plot->chart_view()->chart()->title(), QStringLiteral("ADG (lbs/day) by year started"));
    const auto series = plot->chart_view()->chart()->series();
    QCOMPARE(series.size(), 1);
    const QList<QBoxSet*> boxes = qobject_cast<QBoxPlotSeries*>(series[0])->boxSets();
    QCOMPARE(boxes.size(), 2);
    const QStringList labels = {QStringLiteral("2004 (3)"), QStringLiteral("All (3)")};
    for (int b = 0; b < 2; ++b) {
      QCOMPARE(boxes[b]->label(), labels[b]);
      const double expected[] = {3, 3, 3, 5, 7};
      for (int v = 0; v < 5; ++v) QCOMPARE(boxes[b]->at(v), expected[v]);
    }
    QVERIFY(view->print_lines().filter(QStringLiteral("Spread")).isEmpty());

    QTemporaryDir folder;
    criteria_->files.next_answer = folder.filePath("adg");
    plot->findChild<QPushButton*>("savePng")->click();
    const QImage saved(folder.filePath("adg.png"));
    QVERIFY(!saved.isNull());
    QVERIFY(saved.height() > plot->chart_view()->height());  // the trace under the chart
    QVERIFY2(criteria_->files.asked.last().contains(QStringLiteral("ADG (lbs/day) by year started")),
             qPrintable(criteria_->files.asked.last()));
  }

  // ADG pooled over the years before each year (total gain / head days):
  // 2004 none; 2005 2004's 195,000 / 45,000 = 4.333; 2006 2004 and 2005's
  // 255,000 / 60,000 = 4.25. Only one and two years before those two.
  void five_year_line_on_the_trends_chart() {
    SummaryWindow* summary = compile(QStringLiteral("2006"));
    summary->analysis_views()->trends_Click();
    TrendsView* view = summary->analysis_views()->trends_view();
    view->choose_figure(closeout::FigureId::adg);
    auto* line = view->chart_view()->chart()->findChild<QLineSeries*>("fiveYearAverage");
    QVERIFY(line);
    QCOMPARE(line->count(), 2);
    QCOMPARE(line->at(0), QPointF(1, 195000.0 / 45000.0));
    QCOMPARE(line->at(1), QPointF(2, 4.25));
    QCOMPARE(line->name(), QStringLiteral("5-yr avg of the years before, pooled (fewer for 2004-2006)"));
    // The Breakdown view by year keeps its plain columns.
    summary->analysis_views()->breakdown_Click();
    BreakdownView* breakdown = summary->analysis_views()->breakdown_view();
    breakdown->choose_key(closeout::GroupKey::year);
    QVERIFY(breakdown->print_lines().filter(QStringLiteral("5-yr")).isEmpty());
  }

  // The lots' ADG 3, 7, 3 against All's P25 3, median 3, P75 5: GOOD and
  // NOSALE in the lowest quarter (at most P25), FAST in the highest. Days
  // fed, 150 for each, all at P25. No colours until the box is ticked.
  void lot_list_coloured_by_quarter() {
    SummaryWindow* summary = compile();
    summary->analysis_views()->lots_Click();
    LotsView* view = summary->analysis_views()->lots_view();
    const QAbstractItemModel* model = view->findChild<QTableView*>()->model();
    auto column_of = [&](closeout::FigureId id) {
      const QString label = QString::fromUtf8(closeout::figure_entry(id).label.data());
      for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == label) return c;
      }
      return -1;
    };
    const int adg = column_of(closeout::FigureId::adg);
    const int days = column_of(closeout::FigureId::days_fed);
    const int lot_name = 2;
    QVERIFY(adg > 0 && days > 0);
    QVERIFY(!model->index(0, adg).data(Qt::BackgroundRole).isValid());
    view->findChild<QCheckBox*>("quartiles")->setChecked(true);
    const QColor lowest(0xcf, 0xe2, 0xf3), highest(0xf9, 0xd5, 0xb8);
    for (int r = 0; r < model->rowCount(); ++r) {
      const QString name = model->index(r, lot_name).data().toString();
      QCOMPARE(model->index(r, adg).data(Qt::BackgroundRole).value<QColor>(), name == "FAST" ? highest : lowest);
      QCOMPARE(model->index(r, days).data(Qt::BackgroundRole).value<QColor>(), lowest);
      QVERIFY(!model->index(r, lot_name).data(Qt::BackgroundRole).isValid());
    }
    view->findChild<QCheckBox*>("quartiles")->setChecked(false);
    QVERIFY(!model->index(0, adg).data(Qt::BackgroundRole).isValid());
  }

 private:
  SummaryWindow* compile(const QString& end = QStringLiteral("2004")) {
    criteria_->box("Text1(0)")->setText(QStringLiteral("2004"));
    criteria_->box("Text1(1)")->setText(end);
    criteria_->choose("compile");
    SummaryWindow* summary = criteria_->window->summary_window();
    if (!summary) qFatal("no report: %s", qPrintable(criteria_->messages.texts().join(u'\n')));
    return summary;
  }

  // Opens the Checks page and hands it to `answer` once it shows.
  void answer_checks_page(const std::function<void(ChecksDialog*)>& answer) {
    bool answered = false;
    QTimer::singleShot(0, this, [&] {
      auto* page = criteria_->window->findChild<ChecksDialog*>("checksDialog");
      if (page) answer(page);
      answered = page != nullptr;
      if (page && page->isVisible()) page->reject();
    });
    criteria_->choose("checks");
    QVERIFY(answered);
  }

  TempDir drive_;
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<CriteriaWindowUnderTest> criteria_;
};

QTEST_MAIN(CriteriaWindowChecksTest)
#include "criteria_window_checks_test.moc"
