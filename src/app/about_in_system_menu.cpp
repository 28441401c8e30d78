/*
 * Adds an About entry to a window's Windows system menu and answers it through an application-wide
 * native event filter. The constructor changes the menu and installs the filter, and the
 * destructor undoes both, so the entry works only while the object lives.
 */
#include "app/about_in_system_menu.h"

#include <windows.h>

#include <QCoreApplication>
#include <QWidget>

#include "app/about_box.h"

AboutInSystemMenu::AboutInSystemMenu(QWidget& window, MessageBoxes& messages)
    : window_(window), messages_(messages) {
  // With FALSE, GetSystemMenu hands back the window's own changeable copy of the menu.
  HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(window_.winId()), FALSE);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, kCommand, L"&About Closeout History...");
  QCoreApplication::instance()->installNativeEventFilter(this);
}

AboutInSystemMenu::~AboutInSystemMenu() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
  // internalWinId is zero once the native window is gone, and then there is no menu to reset.
  if (const WId id = window_.internalWinId()) GetSystemMenu(reinterpret_cast<HWND>(id), TRUE);  // Windows' own again
}

bool AboutInSystemMenu::nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) {
  if (event_type != "windows_generic_MSG") return false;
  const MSG* msg = static_cast<const MSG*>(message);
  // The low four bits of wParam belong to Windows, so they are masked off before comparing with
  // kCommand.
  if (msg->message != WM_SYSCOMMAND || (msg->wParam & 0xFFF0) != kCommand) return false;
  if (msg->hwnd != reinterpret_cast<HWND>(window_.winId())) return false;
  // Shown once the window procedure has returned, not inside it.
  QMetaObject::invokeMethod(&window_, [this] { show_about_box(messages_); }, Qt::QueuedConnection);
  if (result) *result = 0;  // none for a message taken from the queue
  return true;
}
