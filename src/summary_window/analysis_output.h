#pragma once
// What the summary window and its views save and print: a file chosen
// through the save-file seam, written whole or not at all, a failure told
// through the message seam; a printout printed through the print dialogs'
// seam.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class MessageBoxes;
class PrintDialogs;
struct Printout;
class QIODevice;
class QWidget;
class SaveFileChooser;

// A file to save: the command's caption ("Save as CSV"), the name
// suggested, the suffix added when missing, the chooser's filter, and what
// a failure calls the document ("The report").
struct SavedFile {
  QString caption;
  QString name;
  QString suffix;
  QString filter;
  QString subject;
};

// Asks where to save (suggesting name + suffix in the folder last used),
// adds the suffix when missing and has `write` fill the file; false when
// cancelled or when the file could not be written, which is told under the
// caption.
bool save_through_chooser(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages, const SavedFile& saved,
                          const std::function<bool(QIODevice* file)>& write);

// The same for bytes already made.
bool save_bytes_through_chooser(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages,
                                const SavedFile& saved, const QByteArray& bytes);

// The same for a printout as PDF, on the paper print_with_dialog would use.
bool save_pdf_through_chooser(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages,
                              const SavedFile& saved, const Printout& printout);

// Prints `printout` through the print dialog (printer, copies, pages) or,
// with `preview`, shows it first, to be printed from there. Returns where
// the job went ("<subject> was sent to the printer X.", "... was saved as
// F."), or "" when nothing was printed; a failure is told under "Print",
// with `keep_copy` ("Use ... to keep a copy.") when no printer is installed.
QString print_with_dialog(QWidget* parent, PrintDialogs& prints, MessageBoxes& messages, const Printout& printout,
                          bool preview, const QString& subject, const QString& keep_copy);
