#pragma once
// Where to save a copy of the report, and which folder to read. A seam, so that tests can answer the
// question instead of a modal file dialog.

#include <QDir>
#include <QString>

class QWidget;

class SaveFileChooser {
 public:
  virtual ~SaveFileChooser() = default;
  // The folder that the next question starts in: the folder of the last
  // file chosen, at first the home folder. The chooser outlives the windows
  // that ask, so a session keeps its folder.
  const QString& folder() const { return folder_; }
  void remember_folder_of(const QString& path);
  // Returns the chosen path, or an empty text when the user cancelled.
  virtual QString choose(QWidget* parent, const QString& caption, const QString& suggested_path,
                         const QString& filter) = 0;
  // Returns the chosen existing folder, or an empty text when cancelled.
  virtual QString choose_folder(QWidget* parent, const QString& caption, const QString& start) = 0;

 private:
  QString folder_ = QDir::homePath();
};

// The real thing: the platform's save dialog.
class DialogSaveFileChooser : public SaveFileChooser {
 public:
  QString choose(QWidget* parent, const QString& caption, const QString& suggested_path,
                 const QString& filter) override;
  QString choose_folder(QWidget* parent, const QString& caption, const QString& start) override;
};
