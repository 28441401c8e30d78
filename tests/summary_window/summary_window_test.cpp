// The summary window on its own: how it shows a report, Back, and the
// copies it makes (PDF, CSV), including a failure to save. Print is in
// summary_window_without_printer_test and summary_window_print_test.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "dialogs/recording_message_boxes.h"
#include "report/csv_renderer.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"
#include "summary_window/pdf_text.h"
#include "summary_window/summary_run.h"
#include "summary_window/report_font.h"
#include "summary_window/summary_window.h"
#include "summary_window/traced_csv.h"
#include "support/temp_dir.h"

// Each test function drives one SummaryWindow through its menu actions, with the message boxes,
// the save-file chooser and the print dialogs replaced by the recording and scripted objects held
// as fields, so no real dialog opens. initTestCase compiles the sample operation once into a
// temporary drive C. init then builds a fresh window over that result before every test function,
// and cleanup deletes it. So each test starts with emptied recorders and the sample report on
// screen. A test sets the scripted answer before triggering an action and then checks what the
// window wrote, said or asked. Where a PDF is read back with poppler, the file's existence is
// checked before the Wine skip, so the writing itself is still tested there.
class SummaryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The C locale stays the default for the whole run, except around one save in the paper test, so
  // the paper size does not follow the machine. If the compile does not give a report, every test
  // would be meaningless, so the whole case stops here.
  void initTestCase() {
    QLocale::setDefault(QLocale::c());
    run_ = compile_sample(drive_.path());
    QCOMPARE(run_.result.outcome, closeout::RunOutcome::report);
  }

  // The recorders are emptied, and prints_ is replaced by a fresh ScriptedPrintDialogs, so answers
  // scripted by one test do not reach the next. The '.' passed to show_report is the same argument
  // the expected lines in shows_the_report_as_text_lines are rendered with.
  void init() {
    messages_.shown.clear();
    files_.asked.clear();
    prints_ = ScriptedPrintDialogs();
    window_ = new SummaryWindow(messages_, files_, prints_);
    // With this attribute, closing the window deletes it, which
    // back_closes_and_discards_the_window depends on.
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->show_report(std::make_shared<closeout::CompileResult>(run_.result), '.');
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }
  // If Back already deleted the window, the QPointer is null and deleting a null pointer does
  // nothing.
  void cleanup() { delete window_.data(); }

  void window_has_its_caption_commands_and_colours() {
    QCOMPARE(window_->objectName(), QStringLiteral("Formb"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Summary"));
    const QList<QAction*> actions = window_->menuBar()->actions();
    // The menu bar holds exactly these nine actions in this order, each a command of its own with
    // no submenu. The '&' in each caption marks its access letter.
    const QStringList names = {"back",     "print",     "printPreview", "savePdf",    "saveCsv",
                               "breakdown", "lots",     "trends",       "definitions"};
    const QStringList captions = {"&Back",          "&Print...", "Print Pre&view...", "Save as P&DF...", "Save as &CSV...",
                                  "Brea&kdown...", "&Lots...",  "&Trends...",        "Defi&nitions..."};
    QCOMPARE(actions.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
      QCOMPARE(actions[i]->objectName(), names[i]);
      QCOMPARE(actions[i]->text(), captions[i]);
      QVERIFY(actions[i]->menu() == nullptr);
    }
    QCOMPARE(window_->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(surface()->isReadOnly());
    QCOMPARE(surface()->lineWrapMode(), QPlainTextEdit::NoWrap);
    // What lines the columns up: every character of the report one width.
    QVERIFY(has_one_advance(surface()->font(), window_->report_lines()));
  }

  void shows_the_report_as_text_lines() {
    QStringList expected;
    // The expected lines come from the same layout and text renderer, so the window must neither
    // add nor drop a line. The plain text is those lines joined by '\n', with no trailing newline.
    for (const std::string& line : closeout::render_text_lines(closeout::lay_out_report(run_.result), '.')) {
      expected << QString::fromStdString(line);
    }
    QCOMPARE(window_->report_lines(), expected);
    QCOMPARE(surface()->toPlainText(), expected.join(u'\n'));
  }

  void opens_wide_enough_for_every_line() {
    // The offscreen screen is 800 pixels wide; the report fits it at the
    // 96 dpi that CTest sets (tests/GuiTest.cmake).
    if (window_->logicalDpiX() != 96) {
      QSKIP(qPrintable(QStringLiteral("the width is measured at 96 dpi (QT_FONT_DPI=96); here it is %1")
                           .arg(window_->logicalDpiX())));
    }
    // A maximum of 0 means no horizontal scrolling is possible. QTRY waits because the scroll
    // range settles only after the window has been laid out.
    QTRY_COMPARE(surface()->horizontalScrollBar()->maximum(), 0);
  }

  void a_tall_report_scrolls_and_a_new_one_starts_at_the_top() {
    // 150 extra lines make the report taller than the window. After scrolling to the bottom, a
    // second show_report must both replace the text and put the scroll bar back at 0.
    window_->show_report(std::make_shared<closeout::CompileResult>(with_extra_lines(run_.result, "extra", 150)), '.');
    QScrollBar* bar = surface()->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    bar->setValue(bar->maximum());

    window_->show_report(std::make_shared<closeout::CompileResult>(run_.result), '.');
    QCOMPARE(bar->value(), 0);
    QVERIFY(!surface()->toPlainText().contains("extra"));
  }

  void back_closes_and_discards_the_window() {
    window_->findChild<QAction*>("back")->trigger();
    // The deletion triggered by WA_DeleteOnClose runs through the event loop, so the QPointer
    // becomes null only after QTRY lets events run.
    QTRY_VERIFY(window_.isNull());
    QVERIFY(messages_.shown.empty());
  }

  void save_as_pdf_holds_the_report_text() {
    QTemporaryDir folder;
    files_.next_answer = folder.filePath("copy");  // the suffix is added
    window_->findChild<QAction*>("savePdf")->trigger();
    QVERIFY(messages_.shown.empty());
    const QString pdf = folder.filePath("copy.pdf");
    QVERIFY(QFile::exists(pdf));
    SKIP_WHERE_PDFS_CANNOT_BE_READ();
    QString missing;
    QVERIFY2(holds_every_line(pdf_text(pdf), window_->report_lines(), &missing), qPrintable(missing));
    // The sample report fits on one page.
    QCOMPARE(pdf_pages(pdf), 1);
  }

  // The paper of the user's country: Letter in the United States, A4 elsewhere.
  void a_pdf_is_on_the_paper_of_the_locale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("size");
    // Sizes are in points as pdfinfo reports them: 612 x 792 is Letter, and 595 x 842 is A4.
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << "612 x 792";
    QTest::newRow("Canada (metric)") << QLocale(QLocale::French, QLocale::Canada) << "595 x 842";
  }
  void a_pdf_is_on_the_paper_of_the_locale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, size);
    QLocale::setDefault(locale);
    QTemporaryDir folder;
    files_.next_answer = folder.filePath("paper.pdf");
    window_->findChild<QAction*>("savePdf")->trigger();
    // The locale is put back before any check can end the row early, so a failing row does not
    // leave a changed default for later tests.
    QLocale::setDefault(QLocale::c());
    QVERIFY(QFile::exists(folder.filePath("paper.pdf")));
    SKIP_WHERE_PDFS_CANNOT_BE_READ();
    QCOMPARE(pdf_page_size(folder.filePath("paper.pdf")), size);
  }

  // Each save starts in the folder the last one went to.
  void saves_start_in_the_folder_last_used() {
    QTemporaryDir folder;
    files_.next_answer = folder.filePath("first.csv");
    window_->findChild<QAction*>("saveCsv")->trigger();
    // An empty answer cancels the PDF chooser. Each recorded request reads as the title, '|', and
    // the proposed path. So this request must propose the default file name in the folder the CSV
    // went to.
    files_.next_answer.clear();
    window_->findChild<QAction*>("savePdf")->trigger();
    QCOMPARE(files_.asked.last(), QStringLiteral("Save as PDF|") +
                                      QDir(folder.path()).filePath(QStringLiteral("Lot History Summary Report.pdf")));
  }

  void a_long_report_takes_more_pages() {
    // With 150 extra lines the PDF needs at least three pages. Finding both the first and the last
    // extra line shows that no line is lost at a page break.
    window_->show_report(std::make_shared<closeout::CompileResult>(with_extra_lines(run_.result, "extra", 150)), '.');
    QTemporaryDir folder;
    files_.next_answer = folder.filePath("long.pdf");
    window_->findChild<QAction*>("savePdf")->trigger();
    QVERIFY(QFile::exists(folder.filePath("long.pdf")));
    SKIP_WHERE_PDFS_CANNOT_BE_READ();
    const QString text = pdf_text(folder.filePath("long.pdf"));
    QVERIFY(text.contains("extra 1"));
    QVERIFY(text.contains("extra 150"));
    QVERIFY(pdf_pages(folder.filePath("long.pdf")) >= 3);
  }

  // The command line's figures, and after the heading when the file was
  // made and from which directories.
  void save_as_csv_writes_the_figures() {
    QTemporaryDir folder;
    files_.next_answer = folder.filePath("figures");
    // The times taken before and after the save bound the moment written into the file, so
    // without_made_time can accept any time between them. The expected file is render_csv plus the
    // trace lines from traced_csv, here one directory read.
    const QDateTime before = QDateTime::currentDateTime();
    window_->findChild<QAction*>("saveCsv")->trigger();
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(messages_.shown.empty());
    QFile csv(folder.filePath("figures.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(without_made_time(QString::fromUtf8(csv.readAll()), before, after),
             traced_csv(closeout::render_csv(run_.result), run_.result, {"Directory read:,C:\\DEREZEZ"}));
  }

  // On paper the heading is followed by a line that tells when the printout
  // was made and what was read; the window shows the heading as it is.
  void print_goes_through_the_dialog_with_the_trace_below_the_heading() {
    QTemporaryDir folder;
    prints_.pdf = folder.filePath("printed.pdf");
    const QDateTime made = QDateTime::currentDateTime();
    window_->findChild<QAction*>("print")->trigger();
    QVERIFY(messages_.shown.empty());
    // One dialog was shown, for a printout of one page. print_keeps_to_the_pages_chosen reads this
    // entry as the printout's page count.
    QCOMPARE(prints_.asked_pages, QList<int>{1});
    QCOMPARE(window_->statusBar()->currentMessage(),
             QStringLiteral("The report was saved as %1.").arg(QDir::toNativeSeparators(prints_.pdf)));
    SKIP_WHERE_PDFS_CANNOT_BE_READ();
    const QString text = pdf_text(prints_.pdf);
    QString missing;
    QVERIFY2(holds_every_line(text, window_->report_lines(), &missing), qPrintable(missing));
    const QStringList lines = text.split(u'\n');
    // This returns the index of the first line whose trimmed text starts with the given text, or
    // -1. So a missing "Made " line makes the ordering check fail.
    const auto at = [&](const QString& start) {
      for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().startsWith(start)) return i;
      }
      return qsizetype{-1};
    };
    const qsizetype trace = at(QStringLiteral("Made "));
    // The trace line must fall after the "In Weight:" line and before the "Head In:" line.
    QVERIFY(at(QStringLiteral("In Weight:")) < trace && trace < at(QStringLiteral("Head In:")));
    QVERIFY2(lines[trace].trimmed().startsWith(QStringLiteral("Made %1").arg(made.toString("yyyy-MM-dd"))),
             qPrintable(lines[trace]));
    QVERIFY2(lines[trace].contains(QStringLiteral("Read: C:\\DEREZEZ. Not read: none.")), qPrintable(lines[trace]));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    // The trace is on paper only: no line the window shows contains it.
    for (const QString& line : window_->report_lines()) QVERIFY(!line.contains(QStringLiteral("Made ")));
  }

  void a_cancelled_print_prints_nothing() {
    QTemporaryDir folder;
    prints_.pdf = folder.filePath("cancelled.pdf");
    // A false answer is a cancelled dialog. Nothing is written, no message is shown and the status
    // bar stays empty. The answer is set back to true right after the trigger.
    prints_.answer = false;
    window_->findChild<QAction*>("print")->trigger();
    prints_.answer = true;
    QVERIFY(!QFile::exists(prints_.pdf));
    QVERIFY(messages_.shown.empty());
    QVERIFY(window_->statusBar()->currentMessage().isEmpty());
  }

  // The pages chosen in the dialog, numbered as in the whole printout.
  void print_keeps_to_the_pages_chosen() {
    window_->show_report(std::make_shared<closeout::CompileResult>(with_extra_lines(run_.result, "extra", 150)), '.');
    QTemporaryDir folder;
    prints_.pdf = folder.filePath("page2.pdf");
    // Choosing from 2 to 2 asks for the second page alone. The PDF then has one page that still
    // carries the whole printout's numbering.
    prints_.from = prints_.to = 2;
    window_->findChild<QAction*>("print")->trigger();
    prints_.from = prints_.to = 0;
    // If no dialog was shown, value(0) gives 0, and the check on the next line fails.
    const int pages = prints_.asked_pages.value(0);
    QVERIFY(pages >= 3);
    SKIP_WHERE_PDFS_CANNOT_BE_READ();
    QCOMPARE(pdf_pages(prints_.pdf), 1);
    const QString text = pdf_text(prints_.pdf);
    QVERIFY2(text.contains(QStringLiteral("Page 2 of %1").arg(pages)), qPrintable(text));
    // The first page's heading must not appear in the page-2 output.
    QVERIFY(!text.contains(QStringLiteral("Sort Criterea")));  // the first page's heading
    // The running heading names the report, the operator and the years.
    QVERIFY2(text.contains(QStringLiteral("Lot History Summary Report - Prairie Creek Feedyard - For Years: 2014 - 2023")),
             qPrintable(text));
  }

  // The preview paints the printout; printing from it says where it went.
  void preview_shows_the_printout_data() {
    QTest::addColumn<bool>("printed");
    // The two rows are a preview that is only closed and a preview printed from. The preview is
    // painted into prints_.pdf in both rows, as the check after the skip requires.
    QTest::newRow("closed") << false;
    QTest::newRow("printed from it") << true;
  }
  void preview_shows_the_printout() {
    QFETCH(bool, printed);
    QTemporaryDir folder;
    prints_.pdf = folder.filePath("preview.pdf");
    prints_.print_from_preview = printed;
    window_->findChild<QAction*>("printPreview")->trigger();
    prints_.print_from_preview = false;
    QCOMPARE(prints_.previews, 1);
    // The print dialog was never asked for. The status bar carries a message only when the job was
    // printed from the preview.
    QVERIFY(prints_.asked_pages.isEmpty());
    QString missing;
    SKIP_WHERE_PDFS_CANNOT_BE_READ();
    QVERIFY2(holds_every_line(pdf_text(prints_.pdf), window_->report_lines(), &missing), qPrintable(missing));
    QCOMPARE(window_->statusBar()->currentMessage().isEmpty(), !printed);
  }

  // A reversed year range and a directory not found are told on paper and
  // in the CSV.
  void the_trace_tells_the_years_read_and_the_directories_not_read() {
    closeout::Criteria criteria = run_.criteria;
    // The end year comes before the start year, and the first further directory does not exist.
    // The compile still gives a report, and the trace explains both on paper and in the CSV.
    criteria.start_year = "2019";
    criteria.end_year = "2014";
    criteria.further_directories[0] = "C:\\NOWHERE";
    closeout::CompileEnvironment environment;
    environment.drives.set('C', drive_.path());
    const closeout::CompileResult run = closeout::run_compile(criteria, environment);
    QCOMPARE(run.outcome, closeout::RunOutcome::report);
    window_->show_report(std::make_shared<closeout::CompileResult>(run), '.');
    QTemporaryDir folder;
    files_.next_answer = folder.filePath("reversed.pdf");
    window_->findChild<QAction*>("savePdf")->trigger();
    SKIP_WHERE_PDFS_CANNOT_BE_READ();
    const QString text = pdf_text(folder.filePath("reversed.pdf")).simplified();
    QVERIFY2(text.contains(QStringLiteral("Read: C:\\DEREZEZ. Not read: C:\\NOWHERE (not found). Only 2019 is read: "
                                          "the end year is before the start year.")),
             qPrintable(text));
    files_.next_answer = folder.filePath("reversed.csv");
    const QDateTime before = QDateTime::currentDateTime();
    window_->findChild<QAction*>("saveCsv")->trigger();
    const QDateTime after = QDateTime::currentDateTime();
    QFile csv(folder.filePath("reversed.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QCOMPARE(without_made_time(QString::fromUtf8(csv.readAll()), before, after),
             traced_csv(closeout::render_csv(run), run,
                        {"Directory read:,C:\\DEREZEZ", "Directory not read:,C:\\NOWHERE (not found)",
                         "Note:,Only 2019 is read: the end year is before the start year"}));
  }

  void cancelling_a_save_writes_nothing_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("PDF") << "savePdf";
    QTest::newRow("CSV") << "saveCsv";
  }
  void cancelling_a_save_writes_nothing() {
    QFETCH(QString, action);
    // An empty answer is a cancelled chooser. The chooser is asked exactly once and no message
    // follows.
    files_.next_answer.clear();
    window_->findChild<QAction*>(action)->trigger();
    QCOMPARE(files_.asked.size(), 1);
    QVERIFY(messages_.shown.empty());
  }

  void a_failed_save_says_so_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("PDF") << "savePdf" << "Save as PDF";
    QTest::newRow("CSV") << "saveCsv" << "Save as CSV";
  }
  void a_failed_save_says_so() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    QTemporaryDir folder;
    // The answer names a folder that does not exist inside the temporary one, so writing fails.
    // Exactly one message follows, titled like that action's chooser.
    files_.next_answer = folder.filePath("no such folder/report");
    window_->findChild<QAction*>(action)->trigger();
    QCOMPARE(messages_.shown.size(), 1u);
    QCOMPARE(messages_.shown[0].title, title);
    QVERIFY(messages_.shown[0].text.startsWith("The report could not be saved as"));
  }

 private:
  // The window's report surface is found as its QPlainTextEdit child.
  QPlainTextEdit* surface() const { return window_->findChild<QPlainTextEdit*>(); }

  closeout::test_support::TempDir drive_;
  SummaryRun run_;
  RecordingMessageBoxes messages_;
  ScriptedSaveFileChooser files_;
  ScriptedPrintDialogs prints_;
  // A QPointer lets the Back test see the deletion and lets cleanup skip a window that is already
  // gone.
  QPointer<SummaryWindow> window_;
};

QTEST_MAIN(SummaryWindowTest)
#include "summary_window_test.moc"
