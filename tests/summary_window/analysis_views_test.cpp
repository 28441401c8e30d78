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
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "compile/group_figures.h"
#include "dialogs/recording_message_boxes.h"
#include "report/analysis_csv_renderer.h"
#include "report/analysis_table.h"
#include "report/breakdown_table.h"
#include "report/lot_table.h"
#include "report/table_text.h"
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
#include "summary_window/traced_csv.h"
#include "summary_window/trends_view.h"
#include "summary_window/pdf_text.h"
#include "support/temp_dir.h"

namespace {

// The length is passed explicitly, because a string_view need not end in a null byte.
QString text_of(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The sample operation compiled as the criteria window compiles it.
closeout::CompileResult analysed(const closeout::Criteria& criteria, const std::filesystem::path& drive) {
  closeout::CompileEnvironment environment;
  environment.drives.set('C', drive);
  // everything() asks for the breakdowns and lot list that the views show, as well as the report.
  return closeout::run_compile(criteria, environment, closeout::AnalysisRequest::everything());
}

// The sample's directories as the run visits them: the default first, then
// the further boxes from the last.
const QStringList kDirectoriesRead = {"Directory read:,C:\\DEREZEZ", "Directory read:,C:\\PEN3",
                                      "Directory read:,C:\\PEN2"};

QByteArray file_bytes(const QString& path) {
  // An unreadable file gives empty bytes, so the comparison fails instead of the test stopping.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Qt Test runs initTestCase once, then init, the slot and cleanup for each private slot. A slot
// ending in _data supplies the rows for the slot of the same name.
class AnalysisViewsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Number texts in the views use the C locale, matching the '.' passed to show_report and the
    // core's text.
    QLocale::setDefault(QLocale::c());
    // run_ is the sample compiled as the summary run compiles it; its result serves as the run
    // without breakdowns.
    run_ = compile_sample(drive_.path());
    // A second drive holds thirty years of lots for the chart label and wide printout tests.
    write_thirty_years(years_drive_.path());
    criteria_ = run_.criteria;
    // PEN2 goes in the first box and PEN3 in the second. Visited from the last box, they are read
    // as DEREZEZ, PEN3, PEN2, as kDirectoriesRead lists.
    criteria_.further_directories[0] = "C:\\PEN2";
    criteria_.further_directories[1] = "C:\\PEN3";
    criteria_.reference_feed = "corn";
    result_ = analysed(criteria_, drive_.path());
    // Every test depends on this run reaching a report.
    QCOMPARE(result_.outcome, closeout::RunOutcome::report);
  }

  void init() {
    // The recorders are cleared so each test sees only its own messages, file answers and print
    // requests.
    messages_.shown.clear();
    files_.asked.clear();
    prints_ = ScriptedPrintDialogs();
    window_ = new SummaryWindow(messages_, files_, prints_);
    // Closing the window deletes it. window_ is a QPointer and then goes null, so cleanup's delete
    // becomes a delete of null.
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->show_report(std::make_shared<closeout::CompileResult>(result_), '.');
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }
  void cleanup() { delete window_.data(); }

  void a_run_without_breakdowns_leaves_the_views_unavailable() {
    // A result without analysis disables the three analysis actions. Definitions need no run and
    // stay enabled. Showing the analysed run again enables the three.
    window_->show_report(std::make_shared<closeout::CompileResult>(run_.result), '.');
    for (const char* name : {"breakdown", "lots", "trends"}) QVERIFY(!action(name)->isEnabled());
    QVERIFY(action("definitions")->isEnabled());
    window_->show_report(std::make_shared<closeout::CompileResult>(result_), '.');
    for (const char* name : {"breakdown", "lots", "trends"}) QVERIFY(action(name)->isEnabled());
  }

  void the_breakdown_is_the_table_of_the_chosen_key_data() {
    QTest::addColumn<int>("key");
    // One row per group key, named after the key.
    for (closeout::GroupKey key : closeout::kGroupKeys) {
      QTest::newRow(closeout::group_key_name(key).data()) << static_cast<int>(key);
    }
  }
  void the_breakdown_is_the_table_of_the_chosen_key() {
    QFETCH(int, key);
    BreakdownView* view = breakdown();
    view->choose_key(static_cast<closeout::GroupKey>(key));
    // The expected table comes from the core's breakdown_table for the same key.
    const closeout::AnalysisTable expected = closeout::breakdown_table(
        *result_.analysis.breakdown(static_cast<closeout::GroupKey>(key)));
    auto* table = view->findChild<QTableWidget*>("table");
    // The widget shows the table's first column as vertical header labels, so it has one column
    // fewer. Its last column is the pooled All group.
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

  // Each lot stands in one group: where a criterion keeps lots of another
  // group too, the note under the table says where they are.
  void the_breakdown_says_where_overlapping_choices_put_their_lots_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("note");
    QTest::newRow("gender") << static_cast<int>(closeout::GroupKey::gender)
                            << "Note: Bulls-only lots, which the Mixed criterion also keeps, are under Bulls.";
    QTest::newRow("facility") << static_cast<int>(closeout::GroupKey::facility)
                              << "Note: Lots whose facility is not in their facility file, which every Facility "
                                 "criterion keeps, are under (none).";
    QTest::newRow("year") << static_cast<int>(closeout::GroupKey::year) << QString();
  }
  void the_breakdown_says_where_overlapping_choices_put_their_lots() {
    QFETCH(int, key);
    QFETCH(QString, note);
    BreakdownView* view = breakdown();
    view->choose_key(static_cast<closeout::GroupKey>(key));
    auto* label = view->findChild<QLabel*>("note");
    // An empty note hides the label. The printout holds the note once, or no Note line at all.
    QCOMPARE(label->text(), note);
    QCOMPARE(label->isVisible(), !note.isEmpty());
    const QStringList notes = view->print_lines().filter(QRegularExpression(QStringLiteral("^Note: ")));
    QCOMPARE(notes, note.isEmpty() ? QStringList() : QStringList{note});
  }

  void the_breakdown_saves_and_prints_what_the_command_line_prints() {
    BreakdownView* view = breakdown();
    view->choose_key(closeout::GroupKey::thirds);
    QTemporaryDir folder;
    // The answer has no extension; the view adds .csv.
    files_.next_answer = folder.filePath("thirds");
    // The two times bracket the click, so without_made_time can take out a made time that falls
    // between them.
    const QDateTime before = QDateTime::currentDateTime();
    view->findChild<QPushButton*>("saveCsv")->click();
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(messages_.shown.empty());
    // The saved file is the command line's CSV for the same key without lots, plus the trace of
    // the directories read.
    QCOMPARE(without_made_time(QString::fromUtf8(file_bytes(folder.filePath("thirds.csv"))), before, after),
             traced_csv(closeout::render_analysis_csv(result_, closeout::GroupKey::thirds, false), result_,
                        kDirectoriesRead));
    QStringList expected;
    for (const std::string& line : closeout::render_analysis_text_lines(result_, closeout::GroupKey::thirds, false)) {
      expected << QString::fromStdString(line);
    }
    // The printed lines are the command line's text rendering, line for line.
    QCOMPARE(view->print_lines(), expected);
    // The print branch needs no default printer; if one is still offered, the rest is skipped
    // instead of printing.
    if (!QPrinterInfo::defaultPrinter().isNull()) {
      QSKIP("a default printer is still offered (CTest sets CUPS_SERVER=/nonexistent/cups.sock)");
    }
    view->findChild<QPushButton*>("print")->click();
    // With no printer, the view shows one message and prints nothing.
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
    // Rows start in the result's order, with the lot name in column 2.
    QCOMPARE(table->model()->index(0, 2).data().toString(), QString::fromStdString(result_.analysis.lots[0].name));

    // Sorted by the return per head, highest first.
    const QStringList header = [&] {
      QStringList out;
      for (int c = 0; c < table->model()->columnCount(); ++c) out << table->model()->headerData(c, Qt::Horizontal).toString();
      return out;
    }();
    // indexOf gives -1 for a missing header, and the check also rules out the first column.
    const int column = static_cast<int>(header.indexOf(QStringLiteral("Return/ Hd.-in:")));
    QVERIFY(column > 0);
    table->sortByColumn(column, Qt::DescendingOrder);
    // Lots without an available return are skipped. Any available value beats the starting value,
    // and the first row must show the highest to two decimals.
    double highest = -1e300;
    for (const closeout::IncludedLot& lot : result_.analysis.lots) {
      const closeout::Figure figure = closeout::group_figures(lot.tally, 0.12)[closeout::FigureId::return_per_head];
      if (figure.available) highest = std::max(highest, figure.value);
    }
    QCOMPARE(table->model()->index(0, column).data().toString(),
             QString::fromStdString(closeout::fixed_text(highest, 2)));

    // The filter keeps the heifers; the copy saved is theirs, in adding order.
    view->findChild<QLineEdit*>("filter")->setText(QStringLiteral("heifers"));
    // The lower-case filter text must keep exactly the lots shown as Heifers, which are counted
    // here.
    int heifers = 0;
    for (const closeout::IncludedLot& lot : result_.analysis.lots) heifers += closeout::choice_shown(lot.gender) == "Heifers";
    // The sample must have some heifers and some other lots, or the filter check proves nothing.
    QVERIFY(heifers > 0 && heifers < lots);
    // QTRY_COMPARE polls, because the filter is applied only after a pause in typing.
    QTRY_COMPARE(table->model()->rowCount(), heifers);  // once typing pauses
    QCOMPARE(view->findChild<QLabel*>("count")->text(), QStringLiteral("%1 of %2 lots").arg(heifers).arg(lots));
    QTemporaryDir folder;
    files_.next_answer = folder.filePath("heifers.csv");
    const QDateTime before = QDateTime::currentDateTime();
    view->findChild<QPushButton*>("saveCsv")->click();
    const QDateTime after = QDateTime::currentDateTime();
    closeout::CompileResult shown = result_;
    // The expected copy drops the other lots, and any lot with no gender, but keeps the rest in
    // the result's order whatever sort is shown.
    std::erase_if(shown.analysis.lots, [](const closeout::IncludedLot& lot) { return lot.gender == nullptr || lot.gender->name != "Heifers"; });
    QCOMPARE(without_made_time(QString::fromUtf8(file_bytes(folder.filePath("heifers.csv"))), before, after),
             traced_csv(closeout::render_analysis_csv(shown, std::nullopt, true), shown, kDirectoriesRead));

    // A lot's own figures, each column of its row.
    view->open_lot(0);
    // open_lot(0) opens row 0 as it is now sorted and filtered. The dialog pairs each column
    // header with that row's cell, in column order.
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
    // The chart shows ADG by year started.
    view->choose_figure(closeout::FigureId::adg);
    QChart* chart = view->chart_view()->chart();
    QBarSet* bars = nullptr;
    QLineSeries* line = nullptr;
    for (QAbstractSeries* series : chart->series()) {
      // The first bar set and the line series are picked out by type, whatever their order in the
      // chart.
      if (auto* bar_series = qobject_cast<QBarSeries*>(series)) bars = bar_series->barSets().value(0);
      if (auto* line_series = qobject_cast<QLineSeries*>(series)) line = line_series;
    }
    QVERIFY(bars && line);
    const closeout::Breakdown& years = *result_.analysis.breakdown(closeout::GroupKey::year);
    // The last group is the pooled one and is drawn as the flat line, not as a bar, so there is
    // one bar fewer than there are groups.
    QCOMPARE(bars->count(), static_cast<int>(years.groups.size()) - 1);
    for (int i = 0; i < bars->count(); ++i) {
      const closeout::BreakdownGroup& group = years.groups[static_cast<std::size_t>(i)];
      QCOMPARE(bars->at(i), closeout::group_figures(group.tally, 0.12)[closeout::FigureId::adg].value);
    }
    const double pooled = closeout::group_figures(years.groups.back().tally, 0.12)[closeout::FigureId::adg].value;
    // The pooled group's ADG equals the whole run's ADG.
    QCOMPARE(pooled, result_.figures[closeout::FigureId::adg].value);
    for (const QPointF& point : line->points()) QCOMPARE(point.y(), pooled);
    auto* axis = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    QVERIFY(axis);
    // A category starts with the group's key and may carry more text after it.
    QVERIFY(axis->categories().value(0).startsWith(QString::fromStdString(years.groups[0].key)));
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
    // The chart, and under it the line that tells when and from what it was made.
    const QSize chart = view->chart_view()->size() * view->chart_view()->devicePixelRatio();
    QCOMPARE(image.width(), chart.width());
    QVERIFY(image.height() > chart.height());
    bool traced = false;
    // Any pixel darker than mid-grey below the chart counts as written text.
    for (int y = chart.height(); y < image.height() && !traced; ++y) {
      for (int x = 0; x < image.width() && !traced; ++x) traced = qGray(image.pixel(x, y)) < 128;
    }
    QVERIFY2(traced, "nothing is written under the chart");
    QSet<QRgb> colours;
    // Sampling every seventh pixel stops as soon as three colours are found.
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
    // The SVG carries the made line and the directories read and not read.
    QVERIFY2(svg.contains(">Made ") && svg.contains("Read: C:\\DEREZEZ, C:\\PEN3, C:\\PEN2. Not read: none."),
             svg.constData());
  }

  void a_failed_save_says_so() {
    action("trends")->trigger();
    QTemporaryDir folder;
    // A file in a folder that does not exist cannot be written.
    files_.next_answer = folder.filePath("no such folder/chart");
    window_->analysis_views()->trends_view()->findChild<QPushButton*>("savePng")->click();
    QCOMPARE(messages_.shown.size(), 1u);
    QCOMPARE(messages_.shown[0].title, QStringLiteral("Save as PNG"));
    QVERIFY(messages_.shown[0].text.contains("could not be saved as"));
  }

  // Under each bar its whole year, at the default size, for few years and
  // many; the lots on a second line where there is room, else in the
  // tooltip and the legend.
  void year_labels_are_never_cut_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("years");
    // Each row ends at 2023: 1, 10, 20 and 30 years.
    QTest::newRow("1 year") << "2023" << 1;
    QTest::newRow("10 years") << "2014" << 10;
    QTest::newRow("20 years") << "2004" << 20;
    QTest::newRow("30 years") << "1994" << 30;
  }
  void year_labels_are_never_cut() {
    QFETCH(QString, start);
    QFETCH(int, years);
    window_->show_report(
        std::make_shared<closeout::CompileResult>(compile_analysed(years_drive_.path(), start.toStdString(), "2023")),
        '.');
    action("trends")->trigger();
    TrendsView* view = window_->analysis_views()->trends_view();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // Lets the chart lay out its labels before they are read.
    QCoreApplication::processEvents();
    QChartView* chart_view = view->chart_view();
    QList<QGraphicsTextItem*> texts;  // every text the chart shows
    for (QGraphicsItem* item : chart_view->scene()->items()) {
      // Only visible text items count.
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) texts << text;
    }
    for (QGraphicsTextItem* text : texts) {
      // No text may be cut short with three dots or an ellipsis character.
      QVERIFY2(!text->toPlainText().contains(QStringLiteral("...")) && !text->toPlainText().contains(u'\u2026'),
               qPrintable(text->toPlainText()));
    }
    const QRectF chart_area = chart_view->chart()->sceneBoundingRect();
    QList<QRectF> placed;
    bool lots_on_labels = false;
    // From 2024 minus the count up to 2023; for 10 years, that is 2014 to 2023.
    for (int year = 2024 - years; year <= 2023; ++year) {
      const auto label = std::find_if(texts.begin(), texts.end(), [&](QGraphicsTextItem* text) {
        return text->toPlainText().startsWith(QString::number(year));
      });
      QVERIFY2(label != texts.end(), qPrintable(QStringLiteral("no label for %1").arg(year)));
      const QString rest = (*label)->toPlainText().mid(4).simplified();
      // The rest of a label, if there is any, is the lot count. The test expects 10 + year % 5
      // lots in a year, so 2023 gives 13.
      QVERIFY2(rest.isEmpty() || rest == QStringLiteral("%1 lots").arg(10 + year % 5), qPrintable(rest));
      // Overwritten for each year, so after the loop it tells about 2023's label.
      lots_on_labels = !rest.isEmpty();
      const QRectF box = (*label)->sceneBoundingRect();
      QVERIFY2(chart_area.contains(box), qPrintable(QStringLiteral("%1 is outside the chart").arg(year)));
      // Each box is shrunk by a pixel on every side, so labels that only touch are not counted as
      // overlapping.
      for (const QRectF& other : placed) QVERIFY2(!other.intersects(box.adjusted(1, 1, -1, -1)), "labels overlap");
      placed << box;
    }
    // With a single bar there is room, so the lot count must be on its label.
    if (years == 1) QVERIFY(lots_on_labels);
    QBarSet* bars = nullptr;
    for (QAbstractSeries* series : chart_view->chart()->series()) {
      if (auto* bar_series = qobject_cast<QBarSeries*>(series)) bars = bar_series->barSets().value(0);
    }
    QVERIFY(bars);
    // year % 5 runs from 0 to 4, so ten or more consecutive years include a year with 10 lots. The
    // single year, 2023, has 13.
    const int fewest = years == 1 ? 13 : 10;  // 2023 has 13 lots
    // The bar set's label, shown in the legend, gives the range of lots per year.
    QCOMPARE(bars->label(), years == 1 ? QStringLiteral("Year started (13 lots a year)")
                                       : QStringLiteral("Year started (%1 to 14 lots a year)").arg(fewest));
  }

  // The value axis says what the figure is counted in.
  void the_value_axis_names_the_unit_data() {
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("unit");
    QTest::newRow("return") << "Return/ Hd.-in:" << "$ per head in";
    QTest::newRow("gain") << "ADG (lbs/day):" << "lb per head per day";
    QTest::newRow("feed") << "Tons Used" << "tons";
    QTest::newRow("deaths") << "Death %:" << "% of head in";
    QTest::newRow("weight") << "Market Wt./ Head:" << "lb per head";
  }
  void the_value_axis_names_the_unit() {
    QFETCH(QString, figure);
    QFETCH(QString, unit);
    action("trends")->trigger();
    TrendsView* view = window_->analysis_views()->trends_view();
    auto* box = view->findChild<QComboBox*>("figure");
    // Choosing by the combo box's text changes the view's figure.
    box->setCurrentText(figure);
    QCOMPARE(view->figure(), figure);
    QCOMPARE(view->chart_view()->chart()->axes(Qt::Vertical).value(0)->titleText(), unit);
    // Every figure has one.
    for (int i = 0; i < box->count(); ++i) {
      box->setCurrentIndex(i);
      QVERIFY2(!view->chart_view()->chart()->axes(Qt::Vertical).value(0)->titleText().isEmpty(),
               qPrintable(box->itemText(i)));
    }
  }

  // Print and its preview in each view go through the print dialogs; the
  // printout tells when and from which directories it was made, and the
  // view says where the job went.
  void every_view_prints_through_the_dialog_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("subject");
    QTest::newRow("Breakdown") << "breakdown" << "Breakdown by year started";
    QTest::newRow("Lots") << "lots" << "The lot list";
    QTest::newRow("Trends") << "trends" << "Return/ Hd.-in by year started";
  }
  void every_view_prints_through_the_dialog() {
    QFETCH(QString, name);
    QFETCH(QString, subject);
    // The view's name is also the name of its action.
    action(name.toLatin1().constData())->trigger();
    AnalysisViews* views = window_->analysis_views();
    QWidget* view = name == "breakdown" ? static_cast<QWidget*>(views->breakdown_view())
           : name == "lots"    ? static_cast<QWidget*>(views->lots_view())
                               : static_cast<QWidget*>(views->trends_view());
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QTemporaryDir folder;
    // The scripted print dialog writes the job to this PDF.
    prints_.pdf = folder.filePath("view.pdf");
    view->findChild<QPushButton*>("print")->click();
    QVERIFY(messages_.shown.empty());
    // The dialog was asked once, and the page count it was given is recorded.
    QCOMPARE(prints_.asked_pages.size(), 1);
    QCOMPARE(view->findChild<QLabel*>("status")->text(),
             QStringLiteral("%1 was saved as %2.").arg(subject, QDir::toNativeSeparators(prints_.pdf)));
    SKIP_WHERE_PDFS_CANNOT_BE_READ();
    const QString text = pdf_text(prints_.pdf).simplified();
    QVERIFY2(text.contains(QStringLiteral("Read: C:\\DEREZEZ, C:\\PEN3, C:\\PEN2. Not read: none.")), qPrintable(text.left(3000)));
    // The page number in the printout matches the count the dialog was given.
    QVERIFY(text.contains(QStringLiteral("Page 1 of %1").arg(prints_.asked_pages[0])));

    view->findChild<QLabel*>("status")->clear();
    prints_.pdf = folder.filePath("preview.pdf");
    view->findChild<QPushButton*>("printPreview")->click();
    QCOMPARE(prints_.previews, 1);
    // The preview also goes through the dialogs and carries the made line.
    QVERIFY(pdf_text(prints_.pdf).contains(QStringLiteral("Made ")));
    QVERIFY(view->findChild<QLabel*>("status")->text().isEmpty());  // closed without printing
  }

  // Thirty years by year started are wider than any paper: the columns go
  // on in pieces, each with the figures' labels, and every page has the
  // heading and its number. No cell is lost.
  void a_wide_breakdown_prints_every_column() {
    // Thirty years give 31 columns counting the pooled one, too many for one page.
    const closeout::CompileResult run = compile_analysed(years_drive_.path(), "1994", "2023");
    window_->show_report(std::make_shared<closeout::CompileResult>(run), '.');
    BreakdownView* view = breakdown();
    view->choose_key(closeout::GroupKey::year);
    QTemporaryDir folder;
    prints_.pdf = folder.filePath("wide.pdf");
    view->findChild<QPushButton*>("print")->click();
    QVERIFY(messages_.shown.empty());
    SKIP_WHERE_PDFS_CANNOT_BE_READ();
    const int pages = pdf_pages(prints_.pdf);
    QVERIFY(pages >= 2);
    // The dialog was told the real number of pages.
    QCOMPARE(prints_.asked_pages.value(0), pages);

    const closeout::AnalysisTable expected =
        closeout::breakdown_table(*run.analysis.breakdown(closeout::GroupKey::year));
    const QString key = text_of(expected.header()[0]);
    QMap<QString, QStringList> found;  // the cells after each row's label, page after page
    QString last_heading;              // a piece's heading is repeated on each page it goes on to
    for (int page = 1; page <= pages; ++page) {
      const QString text = pdf_page_text(prints_.pdf, page);
      QVERIFY2(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)), qPrintable(text));
      QVERIFY2(page == 1 ? text.contains(QStringLiteral("Lot History Summary Report"))
                         : text.contains(QStringLiteral("Breakdown by year started - ")),
               qPrintable(text));
      // On page 1 the table starts at its title; the later pages hold only table pieces.
      bool in_table = page > 1;
      for (const QString& line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed == QStringLiteral("Breakdown: Year started")) in_table = true;
        if (!in_table) continue;
        // A line starting with the key's header is a piece's heading. std::exchange stores it and
        // compares it with the last one, so a heading repeated when a piece runs onto another page
        // is counted once.
        if (trimmed.startsWith(key) && trimmed.simplified() != std::exchange(last_heading, trimmed.simplified())) {
          found[key] << trimmed.mid(key.size()).split(u' ', Qt::SkipEmptyParts);
        }
        for (std::size_t r = 0; r < expected.rows(); ++r) {
          const QString label = text_of(expected.cell(r, 0));
          // Cells are split on spaces, so each row's cells gather across the pieces in page order.
          if (trimmed.startsWith(label)) found[label] << trimmed.mid(label.size()).split(u' ', Qt::SkipEmptyParts);
        }
      }
    }
    QStringList groups;
    for (std::size_t c = 1; c < expected.columns(); ++c) groups << text_of(expected.header()[c]);
    // The headings read over all pages must give every group once, in order.
    QCOMPARE(found[key], groups);
    QCOMPARE(groups.size(), 31);
    for (std::size_t r = 0; r < expected.rows(); ++r) {
      QStringList cells;
      for (std::size_t c = 1; c < expected.columns(); ++c) cells << text_of(expected.cell(r, c));
      QCOMPARE(found[text_of(expected.cell(r, 0))], cells);
    }
  }

  void a_new_report_shows_its_run_in_the_open_views_and_closing_closes_them() {
    // Opens all four views.
    for (const char* name : {"breakdown", "lots", "trends", "definitions"}) action(name)->trigger();
    AnalysisViews* views = window_->analysis_views();
    // Each QPointer turns null when its widget is deleted, which the last check waits for.
    QPointer<QWidget> opened[] = {views->breakdown_view(), views->lots_view(), views->trends_view(),
                                  views->definitions_view()};
    QCOMPARE(views->definitions_view()->findChild<QPlainTextEdit*>()->toPlainText(),
             QString::fromStdString(closeout::definitions_text()));

    closeout::Criteria steers = criteria_;
    steers.gender = "Steers";
    steers.start_year = "2020";
    const closeout::CompileResult other = analysed(steers, drive_.path());
    // Showing another report updates the views already open, with no need to reopen them.
    window_->show_report(std::make_shared<closeout::CompileResult>(other), '.');
    QCOMPARE(views->lots_view()->findChild<QTableView*>("lots")->model()->rowCount(),
             static_cast<int>(other.analysis.lots.size()));
    auto* table = views->breakdown_view()->findChild<QTableWidget*>("table");
    // The first row's All cell holds the number of lots included in the new run.
    QCOMPARE(table->item(0, table->columnCount() - 1)->text(), QString::number(other.totals.lots_included));
    auto* axis = qobject_cast<QBarCategoryAxis*>(views->trends_view()->chart_view()->chart()->axes(Qt::Horizontal).value(0));
    QCOMPARE(axis->count(), 4);  // 2020 to 2023

    window_->close();
    // QTRY_VERIFY waits, in case the views are deleted later in the event loop.
    for (const QPointer<QWidget>& view : opened) QTRY_VERIFY(view.isNull());
  }

 private:
  // Actions are looked up by object name.
  QAction* action(const char* name) const { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
  // Triggering the action opens the view, so the view exists before it is returned.
  BreakdownView* breakdown() {
    action("breakdown")->trigger();
    return window_->analysis_views()->breakdown_view();
  }

  closeout::test_support::TempDir drive_;
  // Holds thirty years of lots, for the chart labels and the wide printout.
  closeout::test_support::TempDir years_drive_;
  SummaryRun run_;
  closeout::Criteria criteria_;
  // The sample analysed with PEN2, PEN3 and the corn reference feed; init shows it in each new
  // window.
  closeout::CompileResult result_;
  // Records message boxes instead of showing them.
  RecordingMessageBoxes messages_;
  // Answers save-file questions with next_answer.
  ScriptedSaveFileChooser files_;
  // Scripted print dialogs: the job goes to pdf, and the pages asked and the previews are counted.
  ScriptedPrintDialogs prints_;
  // Goes null when the window deletes itself on close.
  QPointer<SummaryWindow> window_;
};

// Builds the application and runs the private slots in declaration order.
QTEST_MAIN(AnalysisViewsTest)
#include "analysis_views_test.moc"
