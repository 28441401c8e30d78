/*
 * Implements the real choosers with Qt's static file dialogs, which return an empty string on
 * cancel.
 */
#include "dialogs/save_file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

QString DialogSaveFileChooser::choose(QWidget* parent, const QString& caption,
                                      const QString& suggested_path, const QString& filter) {
  return QFileDialog::getSaveFileName(parent, caption, suggested_path, filter);
}

QString DialogSaveFileChooser::choose_folder(QWidget* parent, const QString& caption, const QString& start) {
  return QFileDialog::getExistingDirectory(parent, caption, start);
}

// absolutePath drops the file name, so "/home/a/r.pdf" leaves "/home/a" as the next starting
// folder.
void SaveFileChooser::remember_folder_of(const QString& path) { folder_ = QFileInfo(path).absolutePath(); }
