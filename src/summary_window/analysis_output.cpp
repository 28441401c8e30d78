#include "summary_window/analysis_output.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include "dialogs/message_boxes.h"
#include "dialogs/save_file_chooser.h"
#include "summary_window/report_printing.h"

bool save_through_chooser(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages, const QString& caption,
                          const QString& name, const QString& suffix, const QString& filter,
                          const std::function<bool(QIODevice* file)>& write) {
  QString path = files.choose(parent, caption, QDir(files.folder()).filePath(name + suffix), filter);
  if (path.isEmpty()) return false;
  if (!path.endsWith(suffix, Qt::CaseInsensitive)) path += suffix;
  files.remember_folder_of(path);
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && write(&file) && file.commit()) return true;
  messages.show(caption, QStringLiteral("%1 could not be saved as %2: %3")
                             .arg(name, QDir::toNativeSeparators(path), file.errorString()));
  return false;
}

bool save_bytes_through_chooser(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages,
                                const QString& caption, const QString& name, const QString& suffix,
                                const QString& filter, const QByteArray& bytes) {
  return save_through_chooser(parent, files, messages, caption, name, suffix, filter,
                              [&](QIODevice* file) { return file->write(bytes) == bytes.size(); });
}

void print_on_default_printer(const QStringList& lines, const QString& document_name, MessageBoxes& messages) {
  const QPrinterInfo printer_info = QPrinterInfo::defaultPrinter();
  if (printer_info.isNull()) {
    messages.show(QStringLiteral("Print"),
                  QStringLiteral("%1 was not printed: no default printer is installed. "
                                 "Use \"Save as CSV...\" to keep a copy.")
                      .arg(document_name));
    return;
  }
  if (printer_info.state() == QPrinter::Error) {
    messages.show(QStringLiteral("Print"), QStringLiteral("%1 was not printed: the printer %2 is stopped.")
                                               .arg(document_name, printer_info.printerName()));
    return;
  }
  QPrinter printer(printer_info, QPrinter::HighResolution);
  printer.setDocName(document_name);
  // The printer's own paper, else the paper of the user's country.
  if (!printer_info.defaultPageSize().isValid()) printer.setPageSize(local_paper());
  print_report_lines(lines, &printer);
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
    messages.show(QStringLiteral("Print"),
                  QStringLiteral("%1 could not be printed on %2.").arg(document_name, printer_info.printerName()));
  }
}
