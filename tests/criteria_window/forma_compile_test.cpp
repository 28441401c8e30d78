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

#include "criteria_window/forma_under_test.h"
#include "summary_window/formb.h"
#include "support/temp_dir.h"
#include "tools/sample_operation.h"

namespace fs = std::filesystem;
using closeout::test_support::TempDir;

namespace {

// Every message box this window raises is expected to carry this title.
const QString kAttention = QStringLiteral("Attention!");

}  // namespace

// The sample operation is written once for the whole class. Each test gets a new window, shown and
// active, on that drive. Tests that need a different drive build their own TempDir and window.
class FormaCompileTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The C locale makes the window print figures the way the command line does. The locale test
    // switches away from it and back.
    QLocale::setDefault(QLocale::c());
    closeout::sample::write_sample_operation(drive_.path());
  }

  void init() {
    forma_ = std::make_unique<FormaUnderTest>(drive_.path());
    QVERIFY(forma_->show_active());
  }
  void cleanup() { forma_.reset(); }

  void report_matches_the_command_line_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("feed");
    QTest::newRow("every year") << "2014" << "2023" << "" << "";
    QTest::newRow("steers, one feed") << "2016" << "2019" << "Steers" << "corn";
  }
  // The criteria are set in the window and compiled. The command-line tool is then run with the
  // same years, drive C mapped to the temporary folder, all sixteen directory boxes as they stand
  // and, only when set, the gender and feed; both reports must match line for line.
  void report_matches_the_command_line() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, gender);
    QFETCH(QString, feed);
    forma_->box("Text1(0)")->setText(start);
    forma_->box("Text1(1)")->setText(end);
    forma_->combo(2)->setEditText(gender);
    forma_->combo(5)->setEditText(feed);
    forma_->choose("compile");

    Formb* summary = forma_->window->summary_window();
    QVERIFY(summary);
    QVERIFY(summary->isVisible());
    QVERIFY(forma_->window->isVisible());  // not modal: both stay
    QStringList arguments = {"--start", start, "--end", end, "--drive",
                             QString::fromStdString("C=" + drive_.path().string())};
    for (int i = 0; i < 16; ++i) arguments << "--dir" << forma_->box(QStringLiteral("Text2(%1)").arg(i))->text();
    if (!gender.isEmpty()) arguments << "--gender" << gender;
    if (!feed.isEmpty()) arguments << "--ref-feed" << feed;
    const QStringList printed = command_line_report(arguments);
    // command_line_report returns an empty list on failure. Requiring more than 30 lines keeps two
    // empty reports from counting as a match.
    QVERIFY(printed.size() > 30);
    QCOMPARE(summary->report_lines(), printed);
    // What the user sees is exactly the report's lines joined by newlines.
    QCOMPARE(summary->findChild<QPlainTextEdit*>()->toPlainText(), printed.join(u'\n'));
    QVERIFY(forma_->messages.shown.empty());
  }

  // No sample lot falls in 1990 to 1991, so the run ends with one message and no summary window.
  void no_lots_is_a_message_and_no_window() {
    forma_->box("Text1(0)")->setText("1990");
    forma_->box("Text1(1)")->setText("1991");
    forma_->choose("compile");
    QVERIFY(!forma_->window->summary_window());
    QCOMPARE(forma_->messages.shown.size(), 1u);
    QCOMPARE(forma_->messages.shown[0].title, kAttention);
    QCOMPARE(forma_->messages.shown[0].text, QStringLiteral("There were no lots that fit your criterea."));
  }

  // Back closes the summary window and deletes it. QTRY_VERIFY keeps processing events until the
  // QPointer turns null, since the deletion need not happen at once. The criteria typed before the
  // compile survive.
  void back_then_compile_again_opens_a_fresh_window() {
    compile("2014", "2023");
    QPointer<Formb> first = forma_->window->summary_window();
    QVERIFY(first);
    first->findChild<QAction*>("back")->trigger();
    QTRY_VERIFY(first.isNull());  // closed and discarded
    QVERIFY(!forma_->window->summary_window());
    QCOMPARE(forma_->box("Text1(0)")->text(), QStringLiteral("2014"));  // criteria kept

    compile("2020", "2020");
    Formb* second = forma_->window->summary_window();
    QVERIFY(second);
    QVERIFY(second->isVisible());
    QVERIFY(second->report_lines().join(u'\n').contains("For Years:  2020 - 2020"));
    // The fresh window opens scrolled to the top.
    QCOMPARE(second->findChild<QPlainTextEdit*>()->verticalScrollBar()->value(), 0);
  }

  // The report is scrolled to the bottom, then compiled again for fewer years. The same window is
  // reused with the same number of lines, only the new years appear in it, and it is scrolled back
  // to the top.
  void compiling_again_replaces_the_report() {
    compile("2014", "2023");
    Formb* summary = forma_->window->summary_window();
    auto* surface = summary->findChild<QPlainTextEdit*>();
    surface->verticalScrollBar()->setValue(surface->verticalScrollBar()->maximum());
    const int lines = surface->document()->blockCount();

    compile("2021", "2022");
    QCOMPARE(forma_->window->summary_window(), summary);  // one window at a time
    QCOMPARE(surface->document()->blockCount(), lines);
    QVERIFY(surface->toPlainText().contains("For Years:  2021 - 2022"));
    QVERIFY(!surface->toPlainText().contains("2014 - 2023"));
    QCOMPARE(surface->verticalScrollBar()->value(), 0);
  }

  // A year below 1900 brings a message but the run goes on; a missing or non-numeric year brings
  // the message and no report.
  void year_messages_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("report");
    QTest::newRow("start below 1900 goes on") << "1850" << "2023" << QStringList{"Indicate a year to start the summary."} << true;
    // 1899 is also below the start year, so the run ends with the start year.
    QTest::newRow("end below 1900 goes on") << "2014" << "1899" << QStringList{"Indicate a year to end the summary."} << true;
    QTest::newRow("no start year") << "" << "2023" << QStringList{"Indicate a year to start the summary."} << false;
    QTest::newRow("end not a number") << "2014" << "soon" << QStringList{"Indicate a year to end the summary."} << false;
  }
  void year_messages() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, messages);
    QFETCH(bool, report);
    compile(start, end);
    // The recorded texts must equal exactly this list, so no other message may appear.
    QCOMPARE(forma_->messages.texts(), messages);
    for (const RecordedMessage& message : forma_->messages.shown) QCOMPARE(message.title, kAttention);
    QCOMPARE(forma_->window->summary_window() != nullptr, report);
  }

  // The on_show hook runs when a message is shown and records whether the summary window already
  // exists, which proves the report comes before the note about unread directories. The message
  // names the directory upper-cased.
  void directories_not_read_are_named_after_the_report() {
    forma_->box("Text2(0)")->setText("c:\\nowhere");
    bool report_shown_first = false;
    forma_->messages.on_show = [&] { report_shown_first = forma_->window->summary_window() != nullptr; };
    compile("2014", "2023");
    QCOMPARE(forma_->messages.shown.size(), 1u);
    QVERIFY(report_shown_first);
    QCOMPARE(forma_->messages.shown[0].title, kAttention);
    QVERIFY(forma_->messages.shown[0].text.contains("Not read: C:\\NOWHERE (not found)"));
  }

  // The inner scope destroys the window after its compile, so the second window reads back what
  // was saved. The typed " c:\\pen9 " comes back upper-cased, without its leading space and
  // followed by trailing spaces.
  void directory_list_is_saved_for_the_next_start() {
    TempDir drive;
    closeout::sample::write_sample_operation(drive.path());
    {
      FormaUnderTest forma(drive.path());
      forma.box("Text2(3)")->setText(" c:\\pen9 ");
      forma.box("Text1(0)")->setText("2014");
      forma.box("Text1(1)")->setText("2023");
      forma.choose("compile");
    }
    FormaUnderTest next(drive.path());
    QCOMPARE(next.box("Text2(3)")->text(), QStringLiteral("C:\\PEN9                  "));
  }

  void a_list_that_cannot_be_saved_warns_and_the_run_goes_on() {
    TempDir drive;
    closeout::sample::write_sample_operation(drive.path());
    const fs::path list = drive.path() / "DEREZEZ" / "dirfiles.ybx";
    // Removing a file that does not exist just returns false.
    fs::remove(list);
    fs::create_directory(list);  // a folder where the file goes: the save must fail
    FormaUnderTest forma(drive.path());
    QVERIFY(forma.show_active());
    forma.box("Text1(0)")->setText("2014");
    forma.box("Text1(1)")->setText("2023");
    forma.choose("compile");
    QCOMPARE(forma.messages.shown.size(), 1u);
    QVERIFY(forma.messages.shown[0].text.startsWith("The list of directories could not be saved"));
    QVERIFY(forma.window->summary_window());
  }

  // With no default directory on the drive, the run stops with a message naming it, and the drive
  // folder stays empty.
  void a_missing_default_directory_is_a_clear_message() {
    TempDir empty_drive;
    FormaUnderTest forma(empty_drive.path());
    forma.box("Text1(0)")->setText("2014");
    forma.box("Text1(1)")->setText("2023");
    forma.choose("compile");
    QCOMPARE(forma.messages.shown.size(), 1u);
    QCOMPARE(forma.messages.shown[0].title, kAttention);
    QVERIFY(forma.messages.shown[0].text.contains("DEREZEZ"));
    QVERIFY(!forma.window->summary_window());
    QVERIFY(fs::is_empty(empty_drive.path()));  // nothing created
  }

  // A facility that is not on the list is emptied by the compile.
  void an_unknown_facility_is_emptied() {
    forma_->combo(0)->setEditText("Barn");
    compile("2014", "2023");
    QCOMPARE(forma_->combo(0)->currentText(), QString());
  }

  // The German locale applies only to the compile and is restored before the checks, so later
  // tests run in the C locale. The pattern expects digits, a comma, digits and then whitespace.
  void figures_use_the_locale_decimal_separator() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    compile("2014", "2023");
    QLocale::setDefault(QLocale::c());
    const QStringList lines = forma_->window->summary_window()->report_lines();
    const auto adg = std::find_if(lines.begin(), lines.end(), [](const QString& line) { return line.contains("ADG (lbs/day):"); });
    QVERIFY(adg != lines.end());
    QVERIFY2(QRegularExpression(R"(ADG \(lbs/day\):\s+\d+,\d+\s)").match(*adg).hasMatch(), qPrintable(*adg));
  }

  void leaving_closes_the_summary_window_too_data() {
    QTest::addColumn<bool>("by_quit");
    QTest::newRow("Quit") << true;
    QTest::newRow("window frame") << false;
  }
  // Both Quit and closing the main window's frame must also delete the summary window. The wait
  // allows for deferred deletion.
  void leaving_closes_the_summary_window_too() {
    QFETCH(bool, by_quit);
    compile("2014", "2023");
    QPointer<Formb> summary = forma_->window->summary_window();
    QVERIFY(summary);
    if (by_quit) forma_->choose("Quit");
    else forma_->window->close();
    QTRY_VERIFY(summary.isNull());
    QVERIFY(!forma_->window->isVisible());
  }

 private:
  // The recorded messages are cleared first, so each check sees only this run's messages.
  void compile(const QString& start, const QString& end) {
    forma_->messages.shown.clear();
    forma_->box("Text1(0)")->setText(start);
    forma_->box("Text1(1)")->setText(end);
    forma_->choose("compile");
  }

  // Waits up to 30 seconds for the report command. On a timeout or a non-zero exit it logs the
  // tool's error output and returns an empty list. One trailing newline is dropped so that
  // splitting does not add an empty last line.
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

  // drive_ is declared before forma_, so every window is destroyed before the drive it reads.
  TempDir drive_;
  std::unique_ptr<FormaUnderTest> forma_;
};

// QTEST_MAIN supplies the application object and runs initTestCase once, then each test between
// init and cleanup.
QTEST_MAIN(FormaCompileTest)
#include "forma_compile_test.moc"
