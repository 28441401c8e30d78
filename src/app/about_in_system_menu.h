#pragma once
// Windows: "About Closeout History..." at the end of a window's system menu
// (the menu of its icon, Alt+Space), where Windows programs whose own menu
// is fixed keep it: the criteria window's menu bar has its three commands
// and no more.

#include <QAbstractNativeEventFilter>

class MessageBoxes;
class QWidget;

class AboutInSystemMenu : public QAbstractNativeEventFilter {
 public:
  // The command's number; Windows keeps the low four bits for itself and
  // its own commands from 0xF000 up.
  static constexpr unsigned kCommand = 0x0A10;

  // Adds the entry to window's system menu and answers it for as long as
  // this object lives, with the About box shown through messages; the menu
  // is Windows' own again when it goes.
  AboutInSystemMenu(QWidget& window, MessageBoxes& messages);
  ~AboutInSystemMenu() override;
  AboutInSystemMenu(const AboutInSystemMenu&) = delete;
  AboutInSystemMenu& operator=(const AboutInSystemMenu&) = delete;

  bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

 private:
  QWidget& window_;
  MessageBoxes& messages_;
};
