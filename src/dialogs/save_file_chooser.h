#pragma once
// Where to save a copy of the report. A seam, so that tests can answer the
// question instead of a modal file dialog.

#include <QString>

class QWidget;

class SaveFileChooser {
 public:
  virtual ~SaveFileChooser() = default;
  // Returns the chosen path, or an empty text when the user cancelled.
  virtual QString choose(QWidget* parent, const QString& caption, const QString& suggested_path,
                         const QString& filter) = 0;
};

// The real thing: the platform's save dialog.
class DialogSaveFileChooser : public SaveFileChooser {
 public:
  QString choose(QWidget* parent, const QString& caption, const QString& suggested_path,
                 const QString& filter) override;
};
