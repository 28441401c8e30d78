/*
 * Saves and prints what the summary window offers. save_through_chooser asks for a path and writes
 * through QSaveFile, so the target changes only on commit; a failure is shown through
 * MessageBoxes. The bytes and PDF variants only supply its write callback. print_with_dialog sets
 * up a high-resolution printer on the default printer's paper and runs the preview or print dialog
 * through PrintDialogs. It then checks the chosen printer can print, prints, and returns a
 * sentence saying where the job went.
 */
#include "summary_window/analysis_output.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include "dialogs/message_boxes.h"
#include "dialogs/print_dialogs.h"
#include "dialogs/save_file_chooser.h"
#include "summary_window/report_printing.h"

bool save_through_chooser(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages, const SavedFile& saved,
                          const std::function<bool(QIODevice* file)>& write) {
  QString path =
      files.choose(parent, saved.caption, QDir(files.folder()).filePath(saved.name + saved.suffix), saved.filter);
  // An empty path means the chooser was cancelled; no message is shown.
  if (path.isEmpty()) return false;
  // The suffix is matched case-insensitively, so "Report.CSV" keeps its name.
  if (!path.endsWith(saved.suffix, Qt::CaseInsensitive)) path += saved.suffix;
  // The folder is remembered before writing, so a failed save still suggests it next time.
  files.remember_folder_of(path);
  QSaveFile file(path);
  // A failed open or write skips the commit; the message then gives file.errorString().
  if (file.open(QIODevice::WriteOnly) && write(&file) && file.commit()) return true;
  messages.show(saved.caption, QStringLiteral("%1 could not be saved as %2: %3")
                                   .arg(saved.subject, QDir::toNativeSeparators(path), file.errorString()));
  return false;
}

bool save_bytes_through_chooser(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages,
                                const SavedFile& saved, const QByteArray& bytes) {
  return save_through_chooser(parent, files, messages, saved,
                              [&](QIODevice* file) { return file->write(bytes) == bytes.size(); });
}

bool save_pdf_through_chooser(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages,
                              const SavedFile& saved, const Printout& printout) {
  return save_through_chooser(parent, files, messages, saved, [&](QIODevice* file) {
    // Failures to write show when the file is committed.
    QPdfWriter writer(file);
    writer.setTitle(printout.name);
    writer.setCreator(QStringLiteral("Closeout History"));
    // The local paper is set first and suit_paper runs after it, the same order print_with_dialog
    // uses.
    writer.setPageSize(local_paper());
    suit_paper(printout, &writer);
    print_printout(printout, &writer);
    return true;
  });
}

namespace {

// The pages chosen in the dialog, or 0 and 0 for all.
std::pair<int, int> pages_chosen(const QPrinter& printer) {
  // Any range other than a page range, such as all pages or a selection, counts as all.
  if (printer.printRange() != QPrinter::PageRange) return {0, 0};
  return {printer.fromPage(), printer.toPage()};
}

// Why the chosen printer cannot print now, or "".
QString refusal(const QPrinter& printer, const QString& subject, const QString& keep_copy) {
  // Without a printer, QPrinter writes a PDF, to no file unless one was chosen.
  if (printer.outputFormat() != QPrinter::NativeFormat && !printer.outputFileName().isEmpty()) return {};
  const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
  // A missing printer, or output that is neither native nor a chosen file, means nothing can
  // print, so the message adds keep_copy.
  if (info.isNull() || printer.outputFormat() != QPrinter::NativeFormat) {
    return QStringLiteral("%1 was not printed: no default printer is installed. %2").arg(subject, keep_copy);
  }
  // A printer in the Error state is reported as stopped.
  if (info.state() == QPrinter::Error) {
    return QStringLiteral("%1 was not printed: the printer %2 is stopped.").arg(subject, info.printerName());
  }
  return {};
}

}  // namespace

QString print_with_dialog(QWidget* parent, PrintDialogs& prints, MessageBoxes& messages, const Printout& printout,
                          bool preview, const QString& subject, const QString& keep_copy) {
  const QPrinterInfo default_printer = QPrinterInfo::defaultPrinter();
  QPrinter printer(default_printer, QPrinter::HighResolution);
  printer.setDocName(printout.name);
  // The printer's own paper, else the paper of the user's country.
  if (!default_printer.defaultPageSize().isValid()) printer.setPageSize(local_paper());
  suit_paper(printout, &printer);
  // One callback serves both the preview's print request and the direct print; it reads the page
  // range from the device it is given.
  const auto print = [&](QPrinter* device) {
    const auto [first, last] = pages_chosen(*device);
    print_printout(printout, device, first, last);
  };
  if (preview) {
    // A preview closed without printing returns "" with no message.
    if (!prints.preview(parent, &printer, print)) return {};
  } else {
    // page_count gives the dialog its page range; cancelling returns "".
    if (!prints.ask(parent, &printer, page_count(printout, &printer))) return {};
    // The refusal check comes after the dialog, since another printer or a PDF file may be chosen
    // there.
    if (const QString refused = refusal(printer, subject, keep_copy); !refused.isEmpty()) {
      messages.show(QStringLiteral("Print"), refused);
      return {};
    }
    print(&printer);
  }
  // This is checked after either path, so failures from preview printing are told too; the message
  // names the printer or, for file output, the file.
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
    messages.show(QStringLiteral("Print"), QStringLiteral("%1 could not be printed on %2.")
                                               .arg(subject, printer.outputFormat() == QPrinter::NativeFormat
                                                                 ? printer.printerName()
                                                                 : QDir::toNativeSeparators(printer.outputFileName())));
    return {};
  }
  // Non-native output means a PDF file was written.
  if (printer.outputFormat() != QPrinter::NativeFormat) {
    return QStringLiteral("%1 was saved as %2.").arg(subject, QDir::toNativeSeparators(printer.outputFileName()));
  }
  return QStringLiteral("%1 was sent to the printer %2.").arg(subject, printer.printerName());
}
