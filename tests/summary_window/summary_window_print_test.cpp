// "Print" through a real print queue: the default printer of this machine,
// which scripts/print-queue-setup makes a cups-pdf queue writing into
// CLOSEOUT_PRINT_OUTPUT_DIR. The PDF it produces must hold the report.
// Without that queue the test skips and says why; under CI (CI=true), which
// sets the queue up, it fails instead.

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QTest>
#include <QUuid>

#include "dialogs/recording_message_boxes.h"
#include "summary_window/pdf_text.h"
#include "summary_window/summary_run.h"
#include "summary_window/summary_window.h"
#include "support/temp_dir.h"

class SummaryWindowPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void print_puts_the_report_on_the_default_printer() {
    SKIP_WHERE_PDFS_CANNOT_BE_READ();  // the printed PDF is read back
    const QString output = qEnvironmentVariable("CLOSEOUT_PRINT_OUTPUT_DIR");
    if (const char* missing = missing_print_queue(output)) {
      if (qEnvironmentVariable("CI") == QLatin1String("true")) QFAIL(missing);
      QSKIP(missing);
    }
    QLocale::setDefault(QLocale::c());
    closeout::test_support::TempDir drive;
    const SummaryRun run = compile_sample(drive.path());
    // A line of its own marks this job's PDF among earlier ones.
    const std::string marker = "job-" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    RecordingMessageBoxes messages;
    ScriptedSaveFileChooser files;
    ScriptedPrintDialogs prints;
    SummaryWindow window(messages, files, prints);
    window.show_report(std::make_shared<closeout::CompileResult>(with_extra_lines(run.result, marker, 1)), '.');
    window.show();

    window.findChild<QAction*>("print")->trigger();
    QVERIFY2(messages.shown.empty(), messages.shown.empty() ? "" : qPrintable(messages.shown[0].text));
    QString printed;
    QTRY_VERIFY_WITH_TIMEOUT(!(printed = find_pdf_with(output, QString::fromStdString(marker))).isEmpty(), 60000);
    QString missing;
    QVERIFY2(holds_every_line(printed, window.report_lines(), &missing), qPrintable(missing));
    // The user learns that the job was sent.
    QVERIFY(window.statusBar()->currentMessage().startsWith(QStringLiteral("The report was sent to the printer ")));
  }

 private:
  // Why printing cannot be tested here, or nullptr when the queue is there.
  static const char* missing_print_queue(const QString& output) {
    if (QPrinterInfo::defaultPrinter().isNull()) {
      return "no default printer: cupsd is not running here (scripts/print-queue-setup starts one)";
    }
    if (output.isEmpty() || !QFileInfo(output).isDir()) {
      return "CLOSEOUT_PRINT_OUTPUT_DIR does not name the print queue's output folder";
    }
    return nullptr;
  }

  // The text of the PDF in folder that holds marker, or "".
  static QString find_pdf_with(const QString& folder, const QString& marker) {
    const QFileInfoList pdfs = QDir(folder).entryInfoList({"*.pdf"}, QDir::Files, QDir::Time);
    for (const QFileInfo& pdf : pdfs) {
      if (pdf.lastModified().secsTo(QDateTime::currentDateTime()) > 300) break;
      const QString text = pdf_text(pdf.filePath());
      if (text.contains(marker)) return text;
    }
    return {};
  }
};

QTEST_MAIN(SummaryWindowPrintTest)
#include "summary_window_print_test.moc"
