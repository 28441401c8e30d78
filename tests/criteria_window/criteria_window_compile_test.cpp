// "Compile Summary" from the criteria window's menu on the sample operation:
// the report the summary window shows is the one the command line prints,
// and every way a run can end reaches the user as a message.

#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "criteria_window/criteria_window_under_test.h"
#include "summary_window/analysis_views.h"
#include "summary_window/breakdown_view.h"
#include "summary_window/summary_window.h"
#include "support/temp_dir.h"
#include "tools/record_writer/record_writer.h"
#include "tools/sample_operation.h"

namespace fs = std::filesystem;
using closeout::test_support::TempDir;

namespace {

// Title carried by every warning these tests expect; compared against each recorded message's
// title rather than matching its text.
const QString kAttention = QStringLiteral("Attention!");

}  // namespace

// Each slot drives a CriteriaWindowUnderTest on the temp drive that holds the sample operation;
// init gives every slot a new window, while the drive and the files written to it persist across
// slots.
class CriteriaWindowCompileTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The C locale formats figures with a '.' separator; figures_use_the_locale_decimal_separator
    // switches to German for one compile and restores this default afterwards.
    QLocale::setDefault(QLocale::c());
    // Written once for the whole run, so every slot reads the same operation; compiles that are
    // not refused rewrite the saved directory list on this shared drive.
    closeout::sample::write_sample_operation(drive_.path());
  }

  void init() {
    // A new window per slot, so recorded messages and summary windows never carry over;
    // show_active must succeed before any focus- or keyboard-driven step.
    criteria_ = std::make_unique<CriteriaWindowUnderTest>(drive_.path());
    QVERIFY(criteria_->show_active());
  }
  // The window goes before the next init builds another, so only one criteria window exists at a
  // time.
  void cleanup() { criteria_.reset(); }

  // Row "every year" leaves gender and feed blank, so the command line gets no --gender or
  // --ref-feed; the second row narrows by both plus a shorter year range.
  void report_matches_the_command_line_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("feed");
    QTest::newRow("every year") << "2014" << "2023" << "" << "";
    QTest::newRow("steers, one feed") << "2016" << "2019" << "Steers" << "corn";
  }
  void report_matches_the_command_line() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, gender);
    QFETCH(QString, feed);
    criteria_->box("Text1(0)")->setText(start);
    criteria_->box("Text1(1)")->setText(end);
    // Combo 2 takes the gender and combo 5 the reference feed, the same texts passed below as
    // --gender and --ref-feed, so both sides filter on the same criteria.
    criteria_->combo(2)->setEditText(gender);
    criteria_->combo(5)->setEditText(feed);
    criteria_->choose("compile");

    // summary_window() is the one summary window the criteria window holds, or null when there is
    // none.
    SummaryWindow* summary = criteria_->window->summary_window();
    QVERIFY(summary);
    QVERIFY(summary->isVisible());
    QVERIFY(criteria_->window->isVisible());  // not modal: both stay
    // The command line is pointed at the same temp folder as drive C, so both read identical
    // files.
    QStringList arguments = {"--start", start, "--end", end, "--drive",
                             QString::fromStdString("C=" + drive_.path().string())};
    // All 16 directory boxes are passed in order as --dir, blanks included, so the command line
    // reads exactly the list the window reads.
    for (int i = 0; i < 16; ++i) arguments << "--dir" << criteria_->box(QStringLiteral("Text2(%1)").arg(i))->text();
    if (!gender.isEmpty()) arguments << "--gender" << gender;
    if (!feed.isEmpty()) arguments << "--ref-feed" << feed;
    const QStringList printed = command_line_report(arguments);
    // command_line_report returns an empty list when the command fails, so this size check stops
    // two empty reports from comparing equal.
    QVERIFY(printed.size() > 30);
    QCOMPARE(summary->report_lines(), printed);
    // The editor holds the lines joined by newlines with no trailing one, matching
    // command_line_report, which drops the final newline.
    QCOMPARE(summary->findChild<QPlainTextEdit*>()->toPlainText(), printed.join(u'\n'));
    // A run that makes a report shows no message at all.
    QVERIFY(criteria_->messages.shown.empty());
  }

  void no_lots_is_a_message_and_no_window() {
    // These years select no lots from the sample operation, so the compile ends with exactly one
    // message and no window.
    criteria_->box("Text1(0)")->setText("1990");
    criteria_->box("Text1(1)")->setText("1991");
    criteria_->choose("compile");
    QVERIFY(!criteria_->window->summary_window());
    QCOMPARE(criteria_->messages.shown.size(), 1u);
    QCOMPARE(criteria_->messages.shown[0].title, kAttention);
    QCOMPARE(criteria_->messages.shown[0].text, QStringLiteral("There were no lots that fit your criterea."));
  }

  void back_then_compile_again_opens_a_fresh_window() {
    compile("2014", "2023");
    QPointer<SummaryWindow> first = criteria_->window->summary_window();
    QVERIFY(first);
    // The back action closes the summary window; the QPointer turns null only once the object is
    // deleted, which may happen later, hence QTRY_VERIFY below.
    first->findChild<QAction*>("back")->trigger();
    QTRY_VERIFY(first.isNull());  // closed and discarded
    QVERIFY(!criteria_->window->summary_window());
    QCOMPARE(criteria_->box("Text1(0)")->text(), QStringLiteral("2014"));  // criteria kept

    compile("2020", "2020");
    SummaryWindow* second = criteria_->window->summary_window();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    // The report text, not the window object, proves this is the 2020 run.
    QVERIFY(second->report_lines().join(u'\n').contains("For Years:  2020 - 2020"));
    // A new window starts scrolled to the top.
    QCOMPARE(second->findChild<QPlainTextEdit*>()->verticalScrollBar()->value(), 0);
  }

  // An old report never stands behind the message of a compile that made
  // none.
  void a_compile_without_a_report_closes_the_old_one() {
    compile("2014", "2023");
    QPointer<SummaryWindow> summary = criteria_->window->summary_window();
    QVERIFY(summary);
    bool report_visible_behind_message = false;
    // on_show runs at the moment a message appears, so it records whether the old report was still
    // visible behind it, not whether it closed afterwards.
    criteria_->messages.on_show = [&] { report_visible_behind_message = summary && summary->isVisible(); };
    compile("1990", "1991");
    QCOMPARE(criteria_->messages.texts(), QStringList{"There were no lots that fit your criterea."});
    QVERIFY(!report_visible_behind_message);
    // Deletion of the old window may be deferred, so this waits for the QPointer to clear.
    QTRY_VERIFY(!summary);
    // The lambda captures locals by reference; clearing it keeps it from running after this slot
    // returns.
    criteria_->messages.on_show = nullptr;
  }

  void compiling_again_replaces_the_report() {
    compile("2014", "2023");
    SummaryWindow* summary = criteria_->window->summary_window();
    auto* surface = summary->findChild<QPlainTextEdit*>();
    // Scrolled to the bottom so the last check shows a new compile scrolls back to the top.
    surface->verticalScrollBar()->setValue(surface->verticalScrollBar()->maximum());
    // The block count before and after shows the new report replaces the old text rather than
    // being appended to it.
    const int lines = surface->document()->blockCount();

    compile("2021", "2022");
    // A second compile reuses the open window instead of opening another.
    QCOMPARE(criteria_->window->summary_window(), summary);  // one window at a time
    QCOMPARE(surface->document()->blockCount(), lines);
    QVERIFY(surface->toPlainText().contains("For Years:  2021 - 2022"));
    QVERIFY(!surface->toPlainText().contains("2014 - 2023"));
    QCOMPARE(surface->verticalScrollBar()->value(), 0);
  }

  void year_messages_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("messages");
    // "report" tells whether a summary window is expected despite the messages: a year below 1900
    // warns but the run goes on.
    QTest::addColumn<bool>("report");
    QTest::newRow("start below 1900 goes on") << "1850" << "2023" << QStringList{"Indicate a year to start the summary."} << true;
    // 1899 is also below the start year, so the run ends with the start year.
    QTest::newRow("end below 1900 goes on") << "2014" << "1899"
        << QStringList{"Indicate a year to end the summary.", "Only 2014 is read: the end year is before the start year"}
        << true;
    // A blank start year or an end year that is not a number stops the compile with one message
    // and no window.
    QTest::newRow("no start year") << "" << "2023" << QStringList{"Indicate a year to start the summary."} << false;
    QTest::newRow("end not a number") << "2014" << "soon" << QStringList{"Indicate a year to end the summary."} << false;
  }
  void year_messages() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, messages);
    QFETCH(bool, report);
    compile(start, end);
    QCOMPARE(criteria_->messages.texts(), messages);
    // Whatever the row, every message shown uses the warning title.
    for (const RecordedMessage& message : criteria_->messages.shown) QCOMPARE(message.title, kAttention);
    // Compared as bools so the row's expectation covers both a window and no window.
    QCOMPARE(criteria_->window->summary_window() != nullptr, report);
  }

  void directories_not_read_are_named_after_the_report() {
    // A directory that does not exist; the expected message names it in upper case.
    criteria_->box("Text2(0)")->setText("c:\\nowhere");
    bool report_shown_first = false;
    // Records whether the summary window already existed when the message appeared, proving the
    // report opens before the directories not read are named.
    criteria_->messages.on_show = [&] { report_shown_first = criteria_->window->summary_window() != nullptr; };
    compile("2014", "2023");
    QCOMPARE(criteria_->messages.shown.size(), 1u);
    QVERIFY(report_shown_first);
    QCOMPARE(criteria_->messages.shown[0].title, kAttention);
    QVERIFY(criteria_->messages.shown[0].text.contains("Not read: C:\\NOWHERE (not found)"));
  }

  void directory_list_is_saved_for_the_next_start() {
    // A drive of its own, so the saved list written here never changes the shared drive_.
    TempDir drive;
    closeout::sample::write_sample_operation(drive.path());
    {
      // The window is destroyed at the end of this block, before next reads the saved list as it
      // starts.
      CriteriaWindowUnderTest criteria(drive.path());
      // Padded with blanks and in lower case, to show the saved text is trimmed and upper-cased to
      // "C:\\PEN9".
      criteria.box("Text2(3)")->setText(" c:\\pen9 ");
      criteria.box("Text1(0)")->setText("2014");
      criteria.box("Text1(1)")->setText("2023");
      criteria.choose("compile");
    }
    CriteriaWindowUnderTest next(drive.path());
    QCOMPARE(next.box("Text2(3)")->text(), QStringLiteral("C:\\PEN9"));
    // The list itself keeps each directory padded to 25 characters.
    const std::vector<std::uint8_t> saved = closeout::record_writer::read_bytes(drive.path() / "DEREZEZ" / "dirfiles.ybx");
    // Taken as records of 29 bytes: box 3's text starts at 3*29+4 = 91 and ends at 4*29 = 116, so
    // 25 bytes, "C:\\PEN9" (7) plus 18 blanks.
    QCOMPARE(std::string(saved.begin() + 3 * 29 + 4, saved.begin() + 4 * 29), std::string("C:\\PEN9") + std::string(18, ' '));
  }

  // A refused compile keeps the saved list as it was, and neither the old
  // report nor its views stand beside its message.
  void a_refused_compile_saves_nothing_and_closes_the_old_views_data() {
    // Row "not a choice" types a facility the box does not offer; row "no start year" leaves the
    // start blank; each also types a directory that would change the list if it were saved.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("facility");
    QTest::addColumn<QString>("directory");
    QTest::newRow("not a choice") << "2014" << "Barn" << "c:\\typo";
    QTest::newRow("no start year") << "" << "" << "c:\\pen7";
  }
  void a_refused_compile_saves_nothing_and_closes_the_old_views() {
    QFETCH(QString, start);
    QFETCH(QString, facility);
    QFETCH(QString, directory);
    compile("2014", "2023");
    QPointer<SummaryWindow> summary = criteria_->window->summary_window();
    // The breakdown view is opened so the test can show the views close along with the report.
    summary->findChild<QAction*>("breakdown")->trigger();
    QPointer<BreakdownView> view = summary->analysis_views()->breakdown_view();
    QVERIFY(view && view->isVisible());
    const fs::path list = drive_.path() / "DEREZEZ" / "dirfiles.ybx";
    // The list's bytes before the refused compile, compared afterwards to show nothing was
    // written.
    const std::vector<std::uint8_t> before = closeout::record_writer::read_bytes(list);

    criteria_->box("Text2(5)")->setText(directory);
    criteria_->combo(0)->setEditText(facility);
    bool old_run_on_show = false;
    // Checked when the message appears: neither the old report nor its breakdown view may be
    // visible then.
    criteria_->messages.on_show = [&] { old_run_on_show = (summary && summary->isVisible()) || (view && view->isVisible()); };
    compile(start, "2023");
    // Cleared right after the compile so the lambda, which captures locals by reference, cannot
    // run later.
    criteria_->messages.on_show = nullptr;
    QCOMPARE(criteria_->messages.shown.size(), 1u);
    QVERIFY(!old_run_on_show);
    QVERIFY(closeout::record_writer::read_bytes(list) == before);
  }

  void a_list_that_cannot_be_saved_warns_and_the_run_goes_on() {
    TempDir drive;
    closeout::sample::write_sample_operation(drive.path());
    const fs::path list = drive.path() / "DEREZEZ" / "dirfiles.ybx";
    // The saved list is removed so a folder can be created at its path.
    fs::remove(list);
    fs::create_directory(list);  // a folder where the file goes: the save must fail
    CriteriaWindowUnderTest criteria(drive.path());
    QVERIFY(criteria.show_active());
    criteria.box("Text1(0)")->setText("2014");
    criteria.box("Text1(1)")->setText("2023");
    criteria.choose("compile");
    // The failed save is the only message, and the report still opens.
    QCOMPARE(criteria.messages.shown.size(), 1u);
    QVERIFY(criteria.messages.shown[0].text.startsWith("The list of directories could not be saved"));
    QVERIFY(criteria.window->summary_window());
  }

  void a_missing_default_directory_is_a_clear_message() {
    // A drive with no DEREZEZ folder: the compile must stop with a message naming it, open no
    // window and create nothing.
    TempDir empty_drive;
    CriteriaWindowUnderTest criteria(empty_drive.path());
    criteria.box("Text1(0)")->setText("2014");
    criteria.box("Text1(1)")->setText("2023");
    criteria.choose("compile");
    QCOMPARE(criteria.messages.shown.size(), 1u);
    QCOMPARE(criteria.messages.shown[0].title, kAttention);
    QVERIFY(criteria.messages.shown[0].text.contains("DEREZEZ"));
    QVERIFY(!criteria.window->summary_window());
    QVERIFY(fs::is_empty(empty_drive.path()));  // nothing created
  }

  // A choice typed in another case counts as the choice and is shown as it;
  // a text that is no choice stops the compile with a message naming the
  // box and its choices, and leaves the box as typed.
  void choice_boxes_take_only_their_choices() {
    // A leading blank and lower case; after the compile the box shows the listed "Steers".
    criteria_->combo(2)->setEditText(" steers");
    compile("2014", "2023");
    QCOMPARE(criteria_->combo(2)->currentText(), QStringLiteral("Steers"));
    QVERIFY(criteria_->window->summary_window());
    QVERIFY(criteria_->window->summary_window()->report_lines().join('\n').contains("Steers"));

    criteria_->combo(0)->setEditText("Barn");
    criteria_->messages.shown.clear();
    compile("2014", "2023");
    // The refused text stays in the box as typed.
    QCOMPARE(criteria_->combo(0)->currentText(), QStringLiteral("Barn"));
    QCOMPARE(criteria_->messages.shown.size(), 1u);
    QCOMPARE(criteria_->messages.shown[0].title, kAttention);
    QCOMPARE(criteria_->messages.shown[0].text,
             QStringLiteral("Facility: \"Barn\" is not one of the choices Open Lot, Windbreak, Shelter or "
                            "Confinement. Choose one or leave the box blank."));
    // The box stays editable after a refusal, so the user can correct it.
    QVERIFY(criteria_->combo(0)->isEditable());
  }

  // Typed text is never replaced by a longer entry of the list: "corn" is
  // not "corn silage" (listed above it), and "steer" is no gender choice.
  void typed_choices_are_not_completed_data() {
    // "box" is the combo index; an empty report_line means a refusal message is expected instead
    // of a report.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("report_line");
    QTest::newRow("feed") << 5 << "corn" << "Ref. Feed:     corn   ";
    QTest::newRow("gender") << 2 << "steer" << "";
  }
  void typed_choices_are_not_completed() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, report_line);
    // Precondition: the feed list holds an entry starting with "corn silage", so a completing box
    // could turn "corn" into it.
    QVERIFY(criteria_->combo(5)->findText("corn silage", Qt::MatchStartsWith) >= 0);
    criteria_->box("Text1(0)")->setText("2014");
    criteria_->box("Text1(1)")->setText("2023");
    criteria_->combo(box)->setFocus();
    // Typed key by key, unlike setEditText, so any completion the combo does on typing would take
    // effect.
    QTest::keyClicks(criteria_->combo(box), typed);
    // Alt+C on the window starts the compile from the keyboard, leaving the typed text to be read
    // as it stands.
    QTest::keyClick(criteria_->window.get(), Qt::Key_C, Qt::AltModifier);
    // Waits for either result, a message or a summary window.
    QTRY_VERIFY(!criteria_->messages.shown.empty() || criteria_->window->summary_window());
    QCOMPARE(criteria_->combo(box)->currentText(), typed);
    SummaryWindow* summary = criteria_->window->summary_window();
    if (report_line.isEmpty()) {
      QVERIFY(!summary);
      QVERIFY(criteria_->messages.texts().join('\n').contains("\"steer\" is not one of the choices"));
    } else {
      QVERIFY(summary);
      // On failure the whole report is printed to show what the feed line held.
      QVERIFY2(summary->report_lines().join('\n').contains(report_line), qPrintable(summary->report_lines().join('\n')));
    }
  }

  void figures_use_the_locale_decimal_separator() {
    // German formats decimals with a comma; C is restored right after the compile, once the report
    // is already built.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    compile("2014", "2023");
    QLocale::setDefault(QLocale::c());
    const QStringList lines = criteria_->window->summary_window()->report_lines();
    const auto adg = std::find_if(lines.begin(), lines.end(), [](const QString& line) { return line.contains("ADG (lbs/day):"); });
    QVERIFY(adg != lines.end());
    // Expects digits, a comma and digits followed by whitespace, for example "ADG (lbs/day):
    // 3,12 ".
    QVERIFY2(QRegularExpression(R"(ADG \(lbs/day\):\s+\d+,\d+\s)").match(*adg).hasMatch(), qPrintable(*adg));
  }

  // The summary window's views show the run its report shows: the breakdown
  // the command line prints for the same criteria.
  void the_breakdown_is_the_command_lines() {
    compile("2014", "2023");
    SummaryWindow* summary = criteria_->window->summary_window();
    QVERIFY(summary);
    QAction* breakdown = summary->findChild<QAction*>("breakdown");
    QVERIFY(breakdown->isEnabled());
    breakdown->trigger();
    BreakdownView* view = summary->analysis_views()->breakdown_view();
    QVERIFY(view);
    // The directory key matches "--by directory" passed to the command line below.
    view->choose_key(closeout::GroupKey::directory);
    QStringList arguments = {"--start", "2014", "--end", "2023", "--by", "directory", "--drive",
                             QString::fromStdString("C=" + drive_.path().string())};
    for (int i = 0; i < 16; ++i) arguments << "--dir" << criteria_->box(QStringLiteral("Text2(%1)").arg(i))->text();
    const QStringList printed = command_line_report(arguments);
    // The same guard against an empty list from a failed command.
    QVERIFY(printed.size() > 40);
    QCOMPARE(view->print_lines(), printed);
  }

  void leaving_closes_the_summary_window_too_data() {
    QTest::addColumn<bool>("by_quit");
    // Rows close the criteria window by the Quit command and by close(), as the window frame
    // would.
    QTest::newRow("Quit") << true;
    QTest::newRow("window frame") << false;
  }
  void leaving_closes_the_summary_window_too() {
    QFETCH(bool, by_quit);
    compile("2014", "2023");
    QPointer<SummaryWindow> summary = criteria_->window->summary_window();
    QVERIFY(summary);
    if (by_quit) criteria_->choose("Quit");
    else criteria_->window->close();
    // Waits for the deferred deletion of the summary window.
    QTRY_VERIFY(summary.isNull());
    QVERIFY(!criteria_->window->isVisible());
  }

 private:
  // Clears recorded messages first so each call's messages are checked alone; only the years are
  // set, and every other box keeps what the test left in it.
  void compile(const QString& start, const QString& end) {
    criteria_->messages.shown.clear();
    criteria_->box("Text1(0)")->setText(start);
    criteria_->box("Text1(1)")->setText(end);
    criteria_->choose("compile");
  }

  // Runs the command named by CLOSEOUT_REPORT_COMMAND; a timeout after 30 s or a nonzero exit logs
  // stderr and returns an empty list; otherwise stdout is split into lines after one trailing
  // newline is dropped, so "a\nb\n" gives {"a","b"}.
  static QStringList command_line_report(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(CLOSEOUT_REPORT_COMMAND), arguments);
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0) {
      qWarning("closeout-report failed: %s", cli.readAllStandardError().constData());
      return {};
    }
    QString text = QString::fromUtf8(cli.readAllStandardOutput());
    if (text.endsWith(u'\n')) text.chop(1);
    return text.split(u'\n');
  }

  // Declared before criteria_ so it outlives the window: members are destroyed in reverse order.
  TempDir drive_;
  std::unique_ptr<CriteriaWindowUnderTest> criteria_;
};

// QTEST_MAIN creates the application that widgets need and runs every private slot in order.
QTEST_MAIN(CriteriaWindowCompileTest)
#include "criteria_window_compile_test.moc"
