// The Breakdown and Lots tables and the views' keys, offscreen: the lots
// sort by what their cells mean, selected cells copy with their headings,
// Tab leaves a table, the buttons have their Alt keys, Enter or Space opens
// a lot, Esc closes a view, Ctrl+P and Ctrl+S print and save, F1 is the
// Help command, the filter waits for a pause in typing and the Lot column
// fits its longest name. CTest points CUPS_SERVER nowhere, so "Print" finds
// no printer.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "compile/choices.h"
#include "compile/group_figures.h"
#include "criteria_window/criteria_window_under_test.h"
#include "dialogs/recording_message_boxes.h"
#include "report/analysis_csv_renderer.h"
#include "report/analysis_table.h"
#include "report/breakdown_table.h"
#include "report/lot_table.h"
#include "report/table_text.h"
#include "summary_window/analysis_views.h"
#include "summary_window/breakdown_view.h"
#include "summary_window/lot_figures_dialog.h"
#include "summary_window/lots_view.h"
#include "summary_window/summary_run.h"
#include "summary_window/summary_window.h"
#include "summary_window/trends_view.h"
#include "summary_window/definitions_view.h"
#include "support/temp_dir.h"

namespace {

// Converts through UTF-8 with the view's own length, so the text need not end in a null and may
// hold non-ASCII bytes.
QString text_of(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Builds one lot in the fixed directory "C:\DEREZEZ". A negative `in_weight_class` leaves
// `in_weight` null, the lot with no class; any other value indexes kInWeightClasses unchecked, so
// it must lie within that table.
closeout::IncludedLot lot(std::uint64_t record, const char* name, const char* start_date, int in_weight_class) {
  closeout::IncludedLot lot;
  lot.directory = "C:\\DEREZEZ";
  lot.record = record;
  lot.name = name;
  lot.start_date = start_date;
  lot.in_weight = in_weight_class < 0 ? nullptr : &closeout::kInWeightClasses[static_cast<std::size_t>(in_weight_class)];
  return lot;
}

// Five lots whose start dates, in-weight classes and names sort otherwise
// as texts than as what they mean; known by their record numbers.
closeout::CompileResult five_lots() {
  // Only the outcome and the lot list are filled in; every other part of the result keeps its
  // default.
  closeout::CompileResult run;
  run.outcome = closeout::RunOutcome::report;
  run.analysis.lots_listed = true;
  // As texts the names order "PEN 1", "PEN 10", "Pen 9", "pen 2", and the dates order 01/01/2021
  // before 12/31/2020. Read as meant, the dates give records 40 (no date), 7, 12, 101, 3 and the
  // names give 40, 101, 3, 7, 12.
  run.analysis.lots = {lot(12, "PEN 10", "01/01/2021", 0),  // 400
                       lot(3, "pen 2", "01/02/2023", 6),    // 1000
                       lot(101, "PEN 1", "01/03/2022", 2),  // 600
                       lot(7, "Pen 9", "12/31/2020", -1),   // (none)
                       lot(40, "", "", 1)};                 // 500, no date
  return run;
}

// The table's lines as tab-separated text: `rows` of the core's table, its
// header first, each line limited to `columns` (all when empty).
QString tab_separated(const closeout::AnalysisTable& table, const std::vector<std::size_t>& rows,
                      std::vector<std::size_t> columns = {}) {
  // An empty `columns` is filled with every column, 0 to columns() - 1.
  if (columns.empty()) {
    for (std::size_t c = 0; c < table.columns(); ++c) columns.push_back(c);
  }
  // Each line, the last included, is its cells joined by tabs and ended with '\n', so the copied
  // text must end with a newline too.
  const auto line = [&](auto cell) {
    QStringList cells;
    for (std::size_t c : columns) cells << cell(c);
    return cells.join(u'\t') + u'\n';
  };
  // The header comes from std::string while the body cells come from string_view through text_of;
  // both are read as UTF-8.
  QString text = line([&](std::size_t c) { return QString::fromStdString(table.header()[c]); });
  // Rows go out in the order given, so {3, 2} writes core row 3 before core row 2.
  for (std::size_t r : rows) text += line([&](std::size_t c) { return text_of(table.cell(r, c)); });
  return text;
}

// An unreadable or missing file gives empty bytes, so a save that never happened fails the
// comparison instead of stopping the test.
QByteArray file_bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// A CSV saved from a window without the rows that say when and from where
// it was made.
QByteArray without_trace(const QByteArray& saved) {
  // MultilineOption lets ^ match at the start of every line, so each whole row with one of these
  // labels is removed, CRLF and all, wherever it stands.
  static const QRegularExpression trace(QStringLiteral("^(Made|Directory read|Directory not read|Note):,.*\r\n"),
                                        QRegularExpression::MultilineOption);
  return QString::fromUtf8(saved).remove(trace).toUtf8();
}

class ViewTablesTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before all tests. The sample is compiled again with drive C mapped to the temporary
  // directory and every analysis asked for; each test then reads or copies `result_`.
  void initTestCase() {
    // The C locale keeps number and date texts the same on every machine the comparisons run on.
    QLocale::setDefault(QLocale::c());
    const SummaryRun sample = compile_sample(drive_.path());
    closeout::CompileEnvironment environment;
    environment.drives.set('C', drive_.path());
    result_ = closeout::run_compile(sample.criteria, environment, closeout::AnalysisRequest::everything());
    QCOMPARE(result_.outcome, closeout::RunOutcome::report);
  }

  // Clearing the recorders makes every count a test checks start from zero; each test gets a fresh
  // window.
  void init() {
    messages_.shown.clear();
    files_.asked.clear();
    window_ = new SummaryWindow(messages_, files_, prints_);
    // A closed window deletes itself; `window_` is a QPointer, so it turns null and the delete in
    // cleanup does nothing.
    window_->setAttribute(Qt::WA_DeleteOnClose);
    // The window gets its own shared copy, so tests that change copies of `result_` leave the
    // stored run alone.
    window_->show_report(std::make_shared<closeout::CompileResult>(result_), '.');
    window_->show();
    // A window that never becomes active fails the test here, before any keys are sent to the
    // wrong place.
    QVERIFY(active(window_));
  }
  void cleanup() { delete window_.data(); }

  // Point 7: dates as dates, numbers as numbers, names with their numbers
  // in order; what has no value below every value.
  void lots_sort_by_what_their_cells_mean_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QList<int>>("ascending");  // records, top to bottom
    QTest::newRow("start date") << "Start Date" << QList<int>{40, 7, 12, 101, 3};
    // Record 7 has no class, so it sorts first; then 400 (12), 500 (40), 600 (101) and 1000 (3).
    QTest::newRow("in-weight class") << "In Weight" << QList<int>{7, 12, 40, 101, 3};
    QTest::newRow("lot name") << "Lot" << QList<int>{40, 101, 3, 7, 12};
    // As numbers; as texts they would order "101", "12", "3", "40", "7".
    QTest::newRow("record") << "Record" << QList<int>{3, 7, 12, 40, 101};
  }
  // Descending must be the exact reverse of ascending, so the lots with no value end last there.
  void lots_sort_by_what_their_cells_mean() {
    QFETCH(QString, heading);
    QFETCH(QList<int>, ascending);
    LotsView* view = lots();
    view->show_run(std::make_shared<closeout::CompileResult>(five_lots()), '.');
    auto* table = view->findChild<QTableView*>("lots");
    const auto records = [&] {
      QList<int> out;
      // Column 1 holds the record number, which names each lot in the expected lists.
      for (int r = 0; r < table->model()->rowCount(); ++r) out << table->model()->index(r, 1).data().toInt();
      return out;
    };
    view->sort_by(heading, Qt::AscendingOrder);
    QCOMPARE(records(), ascending);
    view->sort_by(heading, Qt::DescendingOrder);
    std::reverse(ascending.begin(), ascending.end());
    QCOMPARE(records(), ascending);
  }

  void na_cells_sort_below_every_number() {
    closeout::CompileResult run = result_;
    // Keeps the sample's first six lots.
    run.analysis.lots.resize(6);
    for (std::size_t i : {2, 4}) {  // every figure of these lots "n/a", as the run finds them
      run.analysis.lots[i].tally.out_of_range = true;
      run.analysis.lots[i].figures = closeout::group_figures(run.analysis.lots[i].tally, 0.12);
    }
    LotsView* view = lots();
    view->show_run(std::make_shared<closeout::CompileResult>(run), '.');
    auto* model = view->findChild<QTableView*>("lots")->model();
    for (const QString heading : {"ADG (lbs/day):", "Return/ Hd.-in:"}) {
      for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        view->sort_by(heading, order);
        int column = 0;
        while (model->headerData(column, Qt::Horizontal).toString() != heading) ++column;
        QStringList texts;
        for (int r = 0; r < model->rowCount(); ++r) texts << model->index(r, column).data().toString();
        // Six rows with two "n/a": ascending puts the "n/a" first and the numbers in rows 2 to 5,
        // descending puts the numbers in rows 0 to 3 and the "n/a" last.
        const QStringList numbers = order == Qt::AscendingOrder ? texts.mid(2) : texts.mid(0, 4);
        QCOMPARE(texts.count(QStringLiteral("n/a")), 2);
        QCOMPARE(order == Qt::AscendingOrder ? texts.mid(0, 2) : texts.mid(4), QStringList({"n/a", "n/a"}));
        // Each pair of neighbouring numbers must be in order; a failure prints the whole column.
        for (int i = 1; i < numbers.size(); ++i) {
          const double before = numbers[i - 1].toDouble();
          const double after = numbers[i].toDouble();
          QVERIFY2(order == Qt::AscendingOrder ? before <= after : before >= after, qPrintable(texts.join(u' ')));
        }
      }
    }
  }

  // Point 8: Ctrl+A, Ctrl+C copies the whole breakdown with its headings.
  void the_whole_breakdown_copies_as_tab_separated_text() {
    BreakdownView* view = breakdown();
    view->choose_key(closeout::GroupKey::thirds);
    QVERIFY(active(view));
    auto* table = view->findChild<QTableWidget*>("table");
    table->setFocus();
    // A cleared clipboard keeps text left by an earlier test from passing.
    QApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    // The expected text is the core's own breakdown table for the same key, with every row.
    const closeout::AnalysisTable expected = closeout::breakdown_table(
        *result_.analysis.breakdown(closeout::GroupKey::thirds));
    std::vector<std::size_t> rows;
    for (std::size_t r = 0; r < expected.rows(); ++r) rows.push_back(r);
    QCOMPARE(QApplication::clipboard()->text(), tab_separated(expected, rows));
  }

  void cells_apart_copy_in_their_rows_and_columns() {
    BreakdownView* view = breakdown();
    view->choose_key(closeout::GroupKey::year);
    QVERIFY(active(view));
    auto* table = view->findChild<QTableWidget*>("table");
    table->setFocus();
    table->clearSelection();
    // Select without Clear adds the second cell to the first, leaving two cells apart.
    table->selectionModel()->select(table->model()->index(0, 0), QItemSelectionModel::Select);
    table->selectionModel()->select(table->model()->index(2, 3), QItemSelectionModel::Select);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const closeout::AnalysisTable core =
        closeout::breakdown_table(*result_.analysis.breakdown(closeout::GroupKey::year));
    // The first and fourth groups; the first and third figures, each cell
    // where it stands and the cells not selected empty.
    const QString expected = QStringLiteral("%1\t%2\t%3\n%4\t%5\t\n%6\t\t%7\n")
                                 .arg(text_of(core.header()[0]), text_of(core.header()[1]), text_of(core.header()[4]),
                                      text_of(core.cell(0, 0)), text_of(core.cell(0, 1)), text_of(core.cell(2, 0)),
                                      text_of(core.cell(2, 4)));
    // Only rows and columns holding a selected cell are copied, not the block between them. Core
    // column 0 opens every line, and view column c is core column c + 1, so view cells (0,0) and
    // (2,3) land under core headings 1 and 4.
    QCOMPARE(QApplication::clipboard()->text(), expected);
  }

  void lots_selected_copy_in_the_order_shown() {
    LotsView* view = lots();
    const closeout::CompileResult run = five_lots();
    view->show_run(std::make_shared<closeout::CompileResult>(run), '.');
    // Sorting first makes the view's order differ from the run's order.
    view->sort_by(QStringLiteral("Start Date"), Qt::AscendingOrder);  // records 40, 7, 12, 101, 3
    QVERIFY(active(view));
    auto* table = view->findChild<QTableView*>("lots");
    table->setFocus();
    // selectRow replaces the selection with row 3 (record 101); the next call adds row 1 (record
    // 7) as a whole row.
    table->selectRow(3);
    table->selectionModel()->select(table->model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const closeout::AnalysisTable core = closeout::lot_table(run.analysis.lots);
    // In the run's order record 7 is core row 3 and record 101 is core row 2, so the copy follows
    // the view's order, not the order of selection or of the run.
    QCOMPARE(QApplication::clipboard()->text(), tab_separated(core, {3, 2}));  // records 7, then 101
  }

  void the_right_click_menu_copies_and_saves_data() {
    QTest::addColumn<bool>("breakdown");
    QTest::newRow("breakdown") << true;
    QTest::newRow("lots") << false;
  }
  void the_right_click_menu_copies_and_saves() {
    QFETCH(bool, breakdown);
    QWidget* view = breakdown ? static_cast<QWidget*>(this->breakdown()) : lots();
    auto* table = view->findChild<QTableView*>();
    // ActionsContextMenu builds the right-click menu from the table's own actions, in the order
    // checked next.
    QCOMPARE(table->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList captions;
    for (QAction* action : table->actions()) captions << action->text();
    QCOMPARE(captions, QStringList({"&Copy", "Save as CS&V..."}));

    table->selectAll();
    QApplication::clipboard()->clear();
    table->actions()[0]->trigger();
    // One line per row plus the heading line.
    QVERIFY(QApplication::clipboard()->text().count(u'\n') == table->model()->rowCount() + 1);

    QTemporaryDir folder;
    // The answer has no extension; the file is read back with ".csv" added.
    files_.next_answer = folder.filePath("from the menu");
    table->actions()[1]->trigger();
    QVERIFY(messages_.shown.empty());
    // The breakdown is saved by year, the key the view opens with, since no key is chosen here.
    // The lots are saved with no key and the lot list.
    const std::string expected = breakdown ? closeout::render_analysis_csv(result_, closeout::GroupKey::year, false)
                                           : closeout::render_analysis_csv(result_, std::nullopt, true);
    QCOMPARE(without_trace(file_bytes(folder.filePath("from the menu.csv"))).toStdString(), expected);
  }

  // Point 9: Tab leaves the table for the other controls.
  void tab_leaves_the_table_data() {
    QTest::addColumn<bool>("breakdown");
    QTest::newRow("breakdown") << true;
    QTest::newRow("lots") << false;
  }
  void tab_leaves_the_table() {
    QFETCH(bool, breakdown);
    QWidget* view = breakdown ? static_cast<QWidget*>(this->breakdown()) : lots();
    QVERIFY(active(view));
    auto* table = view->findChild<QTableView*>();
    table->setFocus();
    // The current cell is set so Tab has a cell it could move to inside the table.
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != table);
    QCOMPARE(QApplication::focusWidget()->window(), view);
    // Tab must not have moved the current cell, so it left the table instead of stepping through
    // its cells.
    QCOMPARE(table->currentIndex(), table->model()->index(0, 0));
  }

  void the_buttons_answer_their_alt_keys() {
    BreakdownView* breakdown = this->breakdown();
    QVERIFY(active(breakdown));
    // Alt+G goes to the key combo box.
    QTest::keyClick(breakdown, Qt::Key_G, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), breakdown->findChild<QComboBox*>("key"));
    // A button's key clicks it as the mouse does, seen a moment later.
    QTest::keyClick(breakdown, Qt::Key_C, Qt::AltModifier);
    // QTRY_COMPARE polls until the count matches or its timeout ends.
    QTRY_COMPARE(files_.asked.size(), 1);
    // The default file name follows the breakdown's key.
    QVERIFY(files_.asked[0].endsWith(QStringLiteral("Breakdown by year started.csv")));
    QTest::keyClick(breakdown, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(messages_.texts().size(), 1);
    QVERIFY(messages_.texts()[0].contains("no default printer"));

    LotsView* lots = this->lots();
    QVERIFY(active(lots));
    QTest::keyClick(lots, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), lots->findChild<QLineEdit*>("filter"));
    QTest::keyClick(lots, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(files_.asked.size(), 2);
    // The leading slash makes the check the whole file name, not just its end.
    QVERIFY(files_.asked[1].endsWith(QStringLiteral("/Lots.csv")));
  }

  void enter_or_space_opens_a_lots_figures_data() {
    QTest::addColumn<int>("key");
    // The key is kept as an int in the data column and cast back to Qt::Key where it is used.
    QTest::newRow("Enter") << static_cast<int>(Qt::Key_Return);
    QTest::newRow("keypad Enter") << static_cast<int>(Qt::Key_Enter);
    QTest::newRow("Space") << static_cast<int>(Qt::Key_Space);
  }
  void enter_or_space_opens_a_lots_figures() {
    QFETCH(int, key);
    LotsView* view = lots();
    QVERIFY(active(view));
    auto* table = view->findChild<QTableView*>("lots");
    table->setFocus();
    // Row 3 with a current cell in column 5: any cell of the row opens that row's lot.
    table->setCurrentIndex(table->model()->index(3, 5));
    QTest::keyClick(table, static_cast<Qt::Key>(key));
    const auto dialogs = view->findChildren<LotFiguresDialog*>();
    QCOMPARE(dialogs.size(), 1);
    // The dialog's third line must hold the row's Lot cell, column 2. value() gives an empty pair
    // when there are fewer lines, so a short dialog fails the comparison.
    QCOMPARE(dialogs[0]->lines().value(2).second, table->model()->index(3, 2).data().toString());
  }

  void escape_closes_each_view() {
    for (const char* name : {"breakdown", "lots", "trends", "definitions"}) {
      QPointer<QWidget> view = open_view(name);
      QVERIFY(active(view));
      // The key goes to the view's focused control when it has one, so Esc is tested where a
      // user's key press would land.
      QTest::keyClick(view->focusWidget() ? view->focusWidget() : view.data(), Qt::Key_Escape);
      // The QPointer turns null once the view is deleted; QTRY_VERIFY2 waits for that and names
      // the view that stayed.
      QTRY_VERIFY2(view.isNull(), name);
    }
    // Closing the views must leave the summary window open.
    QVERIFY(window_->isVisible());
  }

  void ctrl_p_prints_and_ctrl_s_saves_where_there_is_one_of_each() {
    BreakdownView* breakdown = this->breakdown();
    QVERIFY(active(breakdown));
    QTest::keySequence(breakdown, QKeySequence::Save);
    // Counts are checked at once: unlike the Alt keys above, the shortcut must have acted when
    // keySequence returns.
    QCOMPARE(files_.asked.size(), 1);
    QTest::keySequence(breakdown, QKeySequence::Print);
    // Print finds no printer, so a message box titled "Print" is the result.
    QCOMPARE(messages_.shown.size(), 1u);
    QCOMPARE(messages_.shown[0].title, QStringLiteral("Print"));

    LotsView* lots = this->lots();
    QVERIFY(active(lots));
    QTest::keySequence(lots, QKeySequence::Save);
    QCOMPARE(files_.asked.size(), 2);
    QVERIFY(files_.asked[1].endsWith(QStringLiteral("/Lots.csv")));

    // The report: one thing to print, two ways to save.
    QVERIFY(active(window_));
    // The window's own Print gives the second message.
    QTest::keySequence(window_, QKeySequence::Print);
    QCOMPARE(messages_.shown.size(), 2u);
    QVERIFY(messages_.shown[1].text.startsWith(QStringLiteral("The report was not printed")));
  }

  void f1_in_the_summary_window_and_its_views_asks_for_help() {
    // The spy counts the window's help_requested, so the views' F1 must reach the window's signal.
    QSignalSpy help(window_.data(), &SummaryWindow::help_requested);
    QTest::keyClick(window_, Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    for (const char* name : {"breakdown", "lots", "trends", "definitions"}) {
      // Clearing the spy for each view keeps one view's press from counting for another.
      help.clear();
      QWidget* view = open_view(name);
      QVERIFY(active(view));
      QTest::keyClick(view, Qt::Key_F1);
      QVERIFY2(help.count() == 1, name);
    }
  }

  void f1_anywhere_is_the_criteria_windows_help_command() {
    CriteriaWindowUnderTest criteria(drive_.path());
    QVERIFY(criteria.show_active());
    // The spy sits on the criteria window's help action, so every F1 below must trigger that one
    // action.
    QSignalSpy help(criteria.control<QAction>(QStringLiteral("help")), &QAction::triggered);
    QTest::keyClick(criteria.window.get(), Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    // The two boxes are filled in before compiling so the compile runs and opens a summary window.
    criteria.box(QStringLiteral("Text1(0)"))->setText(QStringLiteral("2014"));
    criteria.box(QStringLiteral("Text1(1)"))->setText(QStringLiteral("2023"));
    criteria.choose("compile");
    SummaryWindow* summary = criteria.window->summary_window();
    QVERIFY(summary);
    summary->findChild<QAction*>(QStringLiteral("lots"))->trigger();
    LotsView* view = summary->analysis_views()->lots_view();
    QVERIFY(active(view));
    QTest::keyClick(view, Qt::Key_F1);
    // F1 in a view of the summary opened from criteria triggers the same action, making the count
    // 2.
    QCOMPARE(help.count(), 2);
  }

  // Point 10: typing into the filter filters once it pauses, Enter at once.
  void the_filter_waits_for_a_pause_in_typing() {
    LotsView* view = lots();
    QVERIFY(active(view));
    auto* model = view->findChild<QTableView*>("lots")->model();
    auto* filter = view->findChild<QLineEdit*>("filter");
    const int all = model->rowCount();
    int heifers = 0;
    int steers = 0;
    // Counts come from the gender each lot shows, the text the filter matches.
    for (const closeout::IncludedLot& lot : result_.analysis.lots) {
      heifers += closeout::choice_shown(lot.gender) == "Heifers";
      steers += closeout::choice_shown(lot.gender) == "Steers";
    }
    // Both genders must be present and leave some lots out, so each filter narrows the list to a
    // count that differs from the other.
    QVERIFY(heifers > 0 && steers > 0 && heifers + steers < all);

    QTest::keyClicks(filter, QStringLiteral("heifers"));
    // Straight after typing the count is still the full list: nothing is filtered before the
    // pause.
    QCOMPARE(model->rowCount(), all);  // each key restarts the pause
    // Waits up to 1000 ms for the pause to end and the filter to apply.
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), heifers, 1000);

    filter->clear();
    QTest::keyClicks(filter, QStringLiteral("steers"));
    QTest::keyClick(filter, Qt::Key_Return);
    // Enter filters without waiting, so no QTRY is needed.
    QCOMPARE(model->rowCount(), steers);
    QCOMPARE(view->findChild<QLabel*>("count")->text(), QStringLiteral("%1 of %2 lots").arg(steers).arg(all));

    // Saved straight after typing: the lots the box asks for.
    filter->clear();
    QTest::keyClicks(filter, QStringLiteral("heifers"));
    QTemporaryDir folder;
    files_.next_answer = folder.filePath("heifers");
    // Saving before the pause ends must still write only the lots the typed text asks for.
    QTest::keySequence(filter, QKeySequence::Save);
    closeout::CompileResult shown = result_;
    // The expected CSV comes from a copy of the run with every lot but the heifers removed.
    std::erase_if(shown.analysis.lots, [](const closeout::IncludedLot& lot) { return closeout::choice_shown(lot.gender) != "Heifers"; });
    QCOMPARE(without_trace(file_bytes(folder.filePath("heifers.csv"))).toStdString(),
             closeout::render_analysis_csv(shown, std::nullopt, true));
  }

  // What the filter keeps is what it always kept: a lot with the text in
  // one of its cells, case set aside, in any alphabet.
  void the_filter_finds_text_within_one_cell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("records");
    // "pen 1" matches "PEN 1" and "PEN 10" case-insensitively; the lots stay in run order, 12
    // before 101.
    QTest::newRow("a name in another case") << "pen 1" << QList<int>{12, 101};
    // The case is set aside beyond ASCII too: "ÖLBACH" finds "Ölbach 3".
    QTest::newRow("beyond ASCII") << "ÖLBACH" << QList<int>{9};
    QTest::newRow("a start date's year") << "/2021" << QList<int>{12};
    // "DEREZEZ" followed by a record such as 12 would spell "ez1" only across two cells, so
    // nothing matches.
    QTest::newRow("the end of one cell and the start of the next") << "ez1" << QList<int>{};
    // Empty text keeps all six lots in the run's order.
    QTest::newRow("no text") << "" << QList<int>{12, 3, 101, 7, 40, 9};
  }
  void the_filter_finds_text_within_one_cell() {
    QFETCH(QString, text);
    QFETCH(QList<int>, records);
    closeout::CompileResult run = five_lots();
    // A sixth lot with a non-ASCII name for the row beyond ASCII.
    run.analysis.lots.push_back(lot(9, "Ölbach 3", "05/05/2019", 3));
    LotsView* view = lots();
    view->show_run(std::make_shared<closeout::CompileResult>(run), '.');
    view->findChild<QLineEdit*>("filter")->setText(text);
    // Filtering is applied directly, so the test does not wait for the pause.
    view->apply_filter();
    auto* model = view->findChild<QTableView*>("lots")->model();
    QList<int> shown;
    for (int r = 0; r < model->rowCount(); ++r) shown << model->index(r, 1).data().toInt();
    QCOMPARE(shown, records);
  }

  void the_lot_column_fits_a_long_name_far_down_the_list() {
    closeout::CompileResult run = five_lots();
    for (std::uint64_t record = 1; record <= 1500; ++record) {
      // 1505 lots in all, with only record 1400 carrying the long name, so a width taken from the
      // first rows alone would miss it.
      run.analysis.lots.push_back(lot(record, record == 1400 ? "NORTH YARD OVERFLOW PEN 14 - SPRING" : "L1", "", -1));
    }
    LotsView* view = lots();
    view->show_run(std::make_shared<closeout::CompileResult>(run), '.');
    auto* table = view->findChild<QTableView*>("lots");
    const int needed = table->fontMetrics().horizontalAdvance(QStringLiteral("NORTH YARD OVERFLOW PEN 14 - SPRING"));
    // The Lot column is column 2; the failure message shows its actual width.
    QVERIFY2(table->columnWidth(2) > needed, qPrintable(QString::number(table->columnWidth(2))));
  }

 private:
  // The window active, its events handled: where keys go as for a user.
  static bool active(QWidget* window) {
    // activateWindow only asks for activation; qWaitFor keeps handling events until the window is
    // active or its default timeout passes, then returns false.
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
  }
  QAction* action(const char* name) const { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
  // Opens a view by its action's name and finds it by object name, e.g. "lots" gives "lotsView".
  // Views not yet created are null and skipped; nullptr when none matches.
  QWidget* open_view(const char* name) {
    action(name)->trigger();
    const AnalysisViews* views = window_->analysis_views();
    QWidget* all[] = {views->breakdown_view(), views->lots_view(), views->trends_view(), views->definitions_view()};
    for (QWidget* view : all) {
      if (view && view->objectName() == QLatin1String(name) + QLatin1String("View")) return view;
    }
    return nullptr;
  }
  BreakdownView* breakdown() {
    action("breakdown")->trigger();
    return window_->analysis_views()->breakdown_view();
  }
  LotsView* lots() {
    action("lots")->trigger();
    return window_->analysis_views()->lots_view();
  }

  // One temporary drive for the whole test case: it holds the sample that initTestCase compiles
  // and the criteria window reads.
  closeout::test_support::TempDir drive_;
  // Compiled once in initTestCase; tests take copies or shared copies of it.
  closeout::CompileResult result_;
  RecordingMessageBoxes messages_;
  ScriptedSaveFileChooser files_;
  ScriptedPrintDialogs prints_;
  // A QPointer, so the window deleting itself on close leaves null instead of a dangling pointer
  // for cleanup.
  QPointer<SummaryWindow> window_;
};

// Runs every private slot in order, with init and cleanup around each test function and each data
// row run as its own case.
QTEST_MAIN(ViewTablesTest)
#include "view_tables_test.moc"
