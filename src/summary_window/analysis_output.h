#pragma once
// What the breakdown, lots and trends views save and print: a file chosen
// through the save-file seam, written whole or not at all, a failure told
// through the message seam; lines printed on the default printer.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class MessageBoxes;
class QIODevice;
class QWidget;
class SaveFileChooser;

// Asks where to save (suggesting `name` + `suffix` in the folder last used),
// adds the suffix when missing and has `write` fill the file; false when
// cancelled or when the file could not be written, which is told under
// `caption`.
bool save_through_chooser(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages, const QString& caption,
                          const QString& name, const QString& suffix, const QString& filter,
                          const std::function<bool(QIODevice* file)>& write);

// The same for bytes already made.
bool save_bytes_through_chooser(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages,
                                const QString& caption, const QString& name, const QString& suffix,
                                const QString& filter, const QByteArray& bytes);

// Prints `lines` as the report is printed, on the default printer; tells
// under "Print" why nothing was printed.
void print_on_default_printer(const QStringList& lines, const QString& document_name, MessageBoxes& messages);
