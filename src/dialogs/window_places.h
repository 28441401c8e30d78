#pragma once
// Where the program's windows open. Installed on the application, it sees
// every window as it is first shown: a window with a name comes back where
// and as large as the user left it (remembered in the settings, when there
// are any), and every window is made to fit inside the available area of its
// screen, so that no button or edge opens out of reach, whatever the screen
// size and scale.

#include <QObject>

class QSettings;
class QWidget;

class WindowPlaces : public QObject {
  Q_OBJECT

 public:
  // `settings` may be null: windows are then only kept on the screen.
  explicit WindowPlaces(QSettings* settings, QObject* parent = nullptr);

  // Shrinks and moves `window` (its frame included) into the available area
  // of its screen; a window that fits keeps its size.
  static void keep_on_screen(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSettings* settings_;
};
