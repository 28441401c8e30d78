// The About box names the program's licence and the Qt it runs on; on
// Windows it is reached from the criteria window's system menu.

#include <QMainWindow>
#include <QTest>

#include "app/about_box.h"
#include "dialogs/recording_message_boxes.h"
#ifdef Q_OS_WIN
#include <windows.h>

#include "app/about_in_system_menu.h"
#endif

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void names_the_licence_and_the_qt_version() {
    RecordingMessageBoxes messages;
    show_about_box(messages);
    QCOMPARE(messages.shown.size(), std::size_t{1});
    QCOMPARE(messages.shown[0].title, QStringLiteral("About Closeout History"));
    const QString text = messages.shown[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("Closeout History 0.")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("GNU General Public License")));
    QVERIFY(text.contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(text.contains(QStringLiteral("ABSOLUTELY NO WARRANTY")));
    QVERIFY(text.contains(QStringLiteral("Qt %1 ").arg(QString::fromLatin1(qVersion()))));
    QVERIFY(text.contains(QStringLiteral("Qt Charts under the GNU GPL version 3")));
  }

  void is_in_the_windows_system_menu() {
#ifndef Q_OS_WIN
    QSKIP("the system menu is the window manager's on this platform; --version shows the text");
#else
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

      // What the system menu sends when the entry is chosen.
      SendMessageW(hwnd, WM_SYSCOMMAND, AboutInSystemMenu::kCommand, 0);
      QCOMPARE(messages.shown.size(), std::size_t{1});
      QCOMPARE(messages.shown[0].text, about_text());
      // Another system command is left to Windows.
      SendMessageW(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
      QCOMPARE(messages.shown.size(), std::size_t{1});
    }
    // Gone with its object: the window answers the command no more.
    SendMessageW(reinterpret_cast<HWND>(window.winId()), WM_SYSCOMMAND, AboutInSystemMenu::kCommand, 0);
    QCOMPARE(messages.shown.size(), std::size_t{1});
#endif
  }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
