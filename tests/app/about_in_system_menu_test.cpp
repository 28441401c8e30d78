// Windows: the About box is at the end of the window's system menu, and
// choosing it there shows the box.

#include <windows.h>

#include <QMainWindow>
#include <QTest>

#include "app/about_box.h"
#include "app/about_in_system_menu.h"
#include "dialogs/recording_message_boxes.h"

class AboutInSystemMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void is_in_the_system_menu_and_shows_the_box() {
    QMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    RecordingMessageBoxes messages;
    {
      AboutInSystemMenu about(window, messages);
      const auto hwnd = reinterpret_cast<HWND>(window.winId());
      HMENU menu = GetSystemMenu(hwnd, FALSE);
      const int last = GetMenuItemCount(menu) - 1;
      QCOMPARE(GetMenuItemID(menu, last), UINT{AboutInSystemMenu::kCommand});
      wchar_t caption[64] = {};
      GetMenuStringW(menu, static_cast<UINT>(last), caption, 64, MF_BYPOSITION);
      QCOMPARE(QString::fromWCharArray(caption), QStringLiteral("&About Closeout History..."));

      // What the system menu posts when the entry is chosen.
      PostMessageW(hwnd, WM_SYSCOMMAND, AboutInSystemMenu::kCommand, 0);
      QTRY_COMPARE(messages.shown.size(), std::size_t{1});
      QCOMPARE(messages.shown[0].text, about_text());
      // Another system command is left to Windows.
      PostMessageW(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      QTRY_VERIFY(window.isMinimized());
      QCOMPARE(messages.shown.size(), std::size_t{1});
    }
    // Gone with its object: no entry, and the command is answered no more.
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    QCOMPARE(GetMenuState(menu, AboutInSystemMenu::kCommand, MF_BYCOMMAND), UINT(-1));
    PostMessageW(hwnd, WM_SYSCOMMAND, AboutInSystemMenu::kCommand, 0);
    QTest::qWait(200);
    QCOMPARE(messages.shown.size(), std::size_t{1});
  }
};

QTEST_MAIN(AboutInSystemMenuTest)
#include "about_in_system_menu_test.moc"
