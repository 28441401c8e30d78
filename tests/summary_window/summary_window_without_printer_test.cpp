// "Print" on a machine with no printer to offer: CTest points CUPS_SERVER
// nowhere, so this holds whether or not the machine has a printer. A program
// of its own, so that the other summary window tests never skip for it.

#include <QAction>
#include <QPrinterInfo>
#include <QTest>

#include "dialogs/recording_message_boxes.h"
#include "summary_window/summary_run.h"
#include "summary_window/summary_window.h"
#include "support/temp_dir.h"

class SummaryWindowWithoutPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  void print_without_a_printer_says_so() {
    if (!QPrinterInfo::defaultPrinter().isNull()) {
      QSKIP("a default printer is still offered (CTest sets CUPS_SERVER=/nonexistent/cups.sock)");
    }
    QLocale::setDefault(QLocale::c());
    closeout::test_support::TempDir drive;
    const SummaryRun run = compile_sample(drive.path());
    RecordingMessageBoxes messages;
    ScriptedSaveFileChooser files;
    ScriptedPrintDialogs prints;
    SummaryWindow window(messages, files, prints);
    window.show_report(std::make_shared<closeout::CompileResult>(run.result), '.');
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.findChild<QAction*>("print")->trigger();
    QCOMPARE(messages.shown.size(), 1u);
    QCOMPARE(messages.shown[0].title, QStringLiteral("Print"));
    QVERIFY(messages.shown[0].text.contains("no default printer"));
  }
};

QTEST_MAIN(SummaryWindowWithoutPrinterTest)
#include "summary_window_without_printer_test.moc"
