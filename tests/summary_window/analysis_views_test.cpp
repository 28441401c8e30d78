// The summary window's Breakdown, Lots and Trends views and its Definitions,
// offscreen on the sample operation: each shows the run the report shows,
// as the core's tables have it; the chart plots the breakdown's values, and
// its PNG has the chart's size and is not blank; the copies saved are the
// command line's; a new report shows its run in the open views, and closing
// the summary window closes them. CTest points CUPS_SERVER nowhere, so
// "Print" finds no printer.

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "compile/group_figures.h"
#include "dialogs/recording_message_boxes.h"
#include "report/analysis_csv_renderer.h"
#include "report/analysis_table.h"
#include "report/analysis_text_renderer.h"
#include "records/number_text.h"
#include "report/figure_definitions.h"
#include "summary_window/analysis_views.h"
#include "summary_window/breakdown_view.h"
#include "summary_window/definitions_view.h"
#include "summary_window/lot_figures_dialog.h"
#include "summary_window/lots_view.h"
#include "summary_window/summary_run.h"
#include "summary_window/summary_window.h"
#include "summary_window/trends_view.h"
#include "support/temp_dir.h"

namespace {

QString text_of(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The sample operation compiled as the criteria window compiles it.
closeout::CompileResult analysed(const closeout::Criteria& criteria, const std::filesystem::path& drive) {
  closeout::CompileEnvironment environment;
  environment.drives.set('C', drive);
  return closeout::run_compile(criteria, environment, closeout::AnalysisRequest::everything());
}

QByteArray file_bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class AnalysisViewsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QLocale::setDefault(QLocale::c());
    run_ = compile_sample(drive_.path());
    criteria_ = run_.criteria;
    criteria_.further_directories[0] = "C:\\PEN2";
    criteria_.further_directories[1] = "C:\\PEN3";
    criteria_.reference_feed = "corn";
    result_ = analysed(criteria_, drive_.path());
    QCOMPARE(result_.outcome, closeout::RunOutcome::report);
  }

  void init() {
    messages_.shown.clear();
    files_.asked.clear();
    window_ = new SummaryWindow(messages_, files_);
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->show_report(result_, '.');
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }
  void cleanup() { delete window_.data(); }

  void a_run_without_breakdowns_leaves_the_views_unavailable() {
    window_->show_report(run_.result, '.');
    for (const char* name : {"breakdown", "lots", "trends"}) QVERIFY(!action(name)->isEnabled());
    QVERIFY(action("definitions")->isEnabled());
    window_->show_report(result_, '.');
    for (const char* name : {"breakdown", "lots", "trends"}) QVERIFY(action(name)->isEnabled());
  }

  void the_breakdown_is_the_table_of_the_chosen_key_data() {
    QTest::addColumn<int>("key");
    for (closeout::GroupKey key : closeout::kGroupKeys) {
      QTest::newRow(closeout::group_key_name(key).data()) << static_cast<int>(key);
    }
  }
  void the_breakdown_is_the_table_of_the_chosen_key() {
    QFETCH(int, key);
    BreakdownView* view = breakdown();
    view->choose_key(static_cast<closeout::GroupKey>(key));
    const closeout::AnalysisTable expected = closeout::breakdown_table(
        *result_.analysis.breakdown(static_cast<closeout::GroupKey>(key)), criteria_.diet_roughage);
    auto* table = view->findChild<QTableWidget*>("table");
    QCOMPARE(table->columnCount(), static_cast<int>(expected.columns()) - 1);
    QCOMPARE(table->rowCount(), static_cast<int>(expected.rows()));
    QCOMPARE(table->horizontalHeaderItem(table->columnCount() - 1)->text(), QStringLiteral("All"));
    for (int r = 0; r < table->rowCount(); ++r) {
      QCOMPARE(table->verticalHeaderItem(r)->text(), text_of(expected.cell(static_cast<std::size_t>(r), 0)));
      for (int c = 0; c < table->columnCount(); ++c) {
        QCOMPARE(table->item(r, c)->text(), text_of(expected.cell(static_cast<std::size_t>(r), static_cast<std::size_t>(c) + 1)));
      }
    }
  }

  void the_breakdown_saves_and_prints_what_the_command_line_prints() {
    BreakdownView* view = breakdown();
    view->choose_key(closeout::GroupKey::thirds);
    QTemporaryDir folder;
    files_.next_answer = folder.filePath("thirds");
    view->findChild<QPushButton*>("saveCsv")->click();
    QVERIFY(messages_.shown.empty());
    QCOMPARE(file_bytes(folder.filePath("thirds.csv")).toStdString(),
             closeout::render_analysis_csv(result_, closeout::GroupKey::thirds, false));
    QStringList expected;
    for (const std::string& line : closeout::render_analysis_text_lines(result_, closeout::GroupKey::thirds, false)) {
      expected << QString::fromStdString(line);
    }
    QCOMPARE(view->print_lines(), expected);
    if (!QPrinterInfo::defaultPrinter().isNull()) {
      QSKIP("a default printer is still offered (CTest sets CUPS_SERVER=/nonexistent/cups.sock)");
    }
    view->findChild<QPushButton*>("print")->click();
    QCOMPARE(messages_.shown.size(), 1u);
    QCOMPARE(messages_.shown[0].title, QStringLiteral("Print"));
    QVERIFY(messages_.shown[0].text.contains("no default printer"));
  }

  void the_lots_sort_filter_and_open() {
    action("lots")->trigger();
    LotsView* view = window_->analysis_views()->lots_view();
    QVERIFY(view);
    auto* table = view->findChild<QTableView*>("lots");
    const int lots = static_cast<int>(result_.analysis.lots.size());
    QCOMPARE(table->model()->rowCount(), lots);
    QCOMPARE(table->model()->index(0, 2).data().toString(), QString::fromStdString(result_.analysis.lots[0].name));

    // Sorted by the return per head, highest first.
    const QStringList header = [&] {
      QStringList out;
      for (int c = 0; c < table->model()->columnCount(); ++c) out << table->model()->headerData(c, Qt::Horizontal).toString();
      return out;
    }();
    const int column = static_cast<int>(header.indexOf(QStringLiteral("Return/ Hd.-in:")));
    QVERIFY(column > 0);
    table->sortByColumn(column, Qt::DescendingOrder);
    double highest = -1e300;
    for (const closeout::IncludedLot& lot : result_.analysis.lots) {
      const closeout::Figure figure = closeout::group_figures(lot.tally, criteria_.diet_roughage).report.return_per_head;
      if (figure.available) highest = std::max(highest, figure.value);
    }
    QCOMPARE(table->model()->index(0, column).data().toString(),
             QString::fromStdString(closeout::fixed_text(highest, 2)));

    // The filter keeps the heifers; the copy saved is theirs, in adding order.
    view->findChild<QLineEdit*>("filter")->setText(QStringLiteral("heifers"));
    int heifers = 0;
    for (const closeout::IncludedLot& lot : result_.analysis.lots) heifers += closeout::choice_shown(lot.gender) == "Heifers";
    QVERIFY(heifers > 0 && heifers < lots);
    QTRY_COMPARE(table->model()->rowCount(), heifers);  // once typing pauses
    QCOMPARE(view->findChild<QLabel*>("count")->text(), QStringLiteral("%1 of %2 lots").arg(heifers).arg(lots));
    QTemporaryDir folder;
    files_.next_answer = folder.filePath("heifers.csv");
    view->findChild<QPushButton*>("saveCsv")->click();
    closeout::CompileResult shown = result_;
    std::erase_if(shown.analysis.lots, [](const closeout::IncludedLot& lot) { return lot.gender == nullptr || lot.gender->name != "Heifers"; });
    QCOMPARE(file_bytes(folder.filePath("heifers.csv")).toStdString(),
             closeout::render_analysis_csv(shown, std::nullopt, true));

    // A lot's own figures, each column of its row.
    view->open_lot(0);
    auto* dialog = view->findChild<LotFiguresDialog*>();
    QVERIFY(dialog);
    const auto lines = dialog->lines();
    QCOMPARE(lines.size(), header.size());
    for (int i = 0; i < lines.size(); ++i) {
      QCOMPARE(lines[i].first, header[i]);
      QCOMPARE(lines[i].second, table->model()->index(0, i).data().toString());
    }
  }

  void the_chart_plots_the_breakdowns_values() {
    action("trends")->trigger();
    TrendsView* view = window_->analysis_views()->trends_view();
    QVERIFY(view);
    view->choose_figure(QStringLiteral("ADG (lbs/day):"));
    QChart* chart = view->chart_view()->chart();
    QBarSet* bars = nullptr;
    QLineSeries* line = nullptr;
    for (QAbstractSeries* series : chart->series()) {
      if (auto* bar_series = qobject_cast<QBarSeries*>(series)) bars = bar_series->barSets().value(0);
      if (auto* line_series = qobject_cast<QLineSeries*>(series)) line = line_series;
    }
    QVERIFY(bars && line);
    const closeout::Breakdown& years = *result_.analysis.breakdown(closeout::GroupKey::year);
    QCOMPARE(bars->count(), static_cast<int>(years.groups.size()) - 1);
    for (int i = 0; i < bars->count(); ++i) {
      const closeout::BreakdownGroup& group = years.groups[static_cast<std::size_t>(i)];
      QCOMPARE(bars->at(i), closeout::group_figures(group.tally, criteria_.diet_roughage).report.adg.value);
    }
    const double pooled = closeout::group_figures(years.groups.back().tally, criteria_.diet_roughage).report.adg.value;
    QCOMPARE(pooled, result_.figures.adg.value);
    for (const QPointF& point : line->points()) QCOMPARE(point.y(), pooled);
    auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    QVERIFY(axis);
    QCOMPARE(axis->categories().value(0),
             QStringLiteral("%1 (%2 lots)").arg(QString::fromStdString(years.groups[0].key)).arg(years.groups[0].tally.totals.lots_included));
  }

  void the_chart_saved_as_png_and_svg() {
    action("trends")->trigger();
    TrendsView* view = window_->analysis_views()->trends_view();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QTemporaryDir folder;
    files_.next_answer = folder.filePath("chart");
    view->findChild<QPushButton*>("savePng")->click();
    QVERIFY(messages_.shown.empty());
    const QImage image(folder.filePath("chart.png"));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), view->chart_view()->size() * view->chart_view()->devicePixelRatio());
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 3; y += 7) {
      for (int x = 0; x < image.width(); x += 7) colours.insert(image.pixel(x, y));
    }
    QVERIFY2(colours.size() >= 3, "the picture is blank");

    files_.next_answer = folder.filePath("chart.svg");
    view->findChild<QPushButton*>("saveSvg")->click();
    QVERIFY(messages_.shown.empty());
    const QByteArray svg = file_bytes(folder.filePath("chart.svg"));
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("</svg>"));
  }

  void a_failed_save_says_so() {
    action("trends")->trigger();
    QTemporaryDir folder;
    files_.next_answer = folder.filePath("no such folder/chart");
    window_->analysis_views()->trends_view()->findChild<QPushButton*>("savePng")->click();
    QCOMPARE(messages_.shown.size(), 1u);
    QCOMPARE(messages_.shown[0].title, QStringLiteral("Save as PNG"));
    QVERIFY(messages_.shown[0].text.contains("could not be saved as"));
  }

  void a_new_report_shows_its_run_in_the_open_views_and_closing_closes_them() {
    for (const char* name : {"breakdown", "lots", "trends", "definitions"}) action(name)->trigger();
    AnalysisViews* views = window_->analysis_views();
    QPointer<QWidget> opened[] = {views->breakdown_view(), views->lots_view(), views->trends_view(),
                                  views->definitions_view()};
    QCOMPARE(views->definitions_view()->findChild<QPlainTextEdit*>()->toPlainText(),
             QString::fromStdString(closeout::definitions_text()));

    closeout::Criteria steers = criteria_;
    steers.gender = "Steers";
    steers.start_year = "2020";
    const closeout::CompileResult other = analysed(steers, drive_.path());
    window_->show_report(other, '.');
    QCOMPARE(views->lots_view()->findChild<QTableView*>("lots")->model()->rowCount(),
             static_cast<int>(other.analysis.lots.size()));
    auto* table = views->breakdown_view()->findChild<QTableWidget*>("table");
    QCOMPARE(table->item(0, table->columnCount() - 1)->text(), QString::number(other.totals.lots_included));
    auto* axis = qobject_cast<QBarCategoryAxis*>(views->trends_view()->chart_view()->chart()->axes(Qt::Horizontal).value(0));
    QCOMPARE(axis->count(), 4);  // 2020 to 2023

    window_->close();
    for (const QPointer<QWidget>& view : opened) QTRY_VERIFY(view.isNull());
  }

 private:
  QAction* action(const char* name) const { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
  BreakdownView* breakdown() {
    action("breakdown")->trigger();
    return window_->analysis_views()->breakdown_view();
  }

  closeout::test_support::TempDir drive_;
  SummaryRun run_;
  closeout::Criteria criteria_;
  closeout::CompileResult result_;
  RecordingMessageBoxes messages_;
  ScriptedSaveFileChooser files_;
  QPointer<SummaryWindow> window_;
};

QTEST_MAIN(AnalysisViewsTest)
#include "analysis_views_test.moc"
