#pragma once
// A criteria window on a folder that stands for drive C, with its messages
// recorded and its file questions scripted.

#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QTest>
#include <filesystem>
#include <memory>

#include "criteria_window/criteria_window.h"
#include "dialogs/recording_message_boxes.h"

struct CriteriaWindowUnderTest {
  explicit CriteriaWindowUnderTest(const std::filesystem::path& drive_c, QSettings* settings = nullptr) {
    closeout::CompileEnvironment environment;
    environment.drives.set('C', drive_c);
    window = std::make_unique<CriteriaWindow>(environment, messages, files, prints, settings);
  }

  template <typename Control = QWidget>
  Control* control(const QString& name) const {
    auto* found = window->findChild<Control*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
  }
  QLineEdit* box(const QString& name) const { return control<QLineEdit>(name); }
  QComboBox* combo(int index) const { return control<QComboBox>(QStringLiteral("Combo1(%1)").arg(index)); }
  void choose(const char* action) const { control<QAction>(QString::fromLatin1(action))->trigger(); }

  // Shown and active, so that focus and keys behave as for a user.
  bool show_active() const {
    window->show();
    return QTest::qWaitForWindowActive(window.get());
  }

  RecordingMessageBoxes messages;
  ScriptedSaveFileChooser files;
  ScriptedPrintDialogs prints;
  std::unique_ptr<CriteriaWindow> window;  // last: goes before the seams it uses
};
