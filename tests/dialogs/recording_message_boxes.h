#pragma once
// Test doubles for the windows' seams: messages are recorded instead of
// shown, file questions are answered from a script. No test waits on a box.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "dialogs/message_boxes.h"
#include "dialogs/save_file_chooser.h"

struct RecordedMessage {
  QString title;
  QString text;
};

class RecordingMessageBoxes : public MessageBoxes {
 public:
  void show(const QString& title, const QString& text) override {
    if (on_show) on_show();
    shown.push_back({title, text});
  }
  QStringList texts() const {
    QStringList out;
    for (const RecordedMessage& message : shown) out << message.text;
    return out;
  }
  std::vector<RecordedMessage> shown;
  std::function<void()> on_show;  // runs as each message is shown
};

class ScriptedSaveFileChooser : public SaveFileChooser {
 public:
  QString choose(QWidget*, const QString& caption, const QString& suggested, const QString&) override {
    asked << caption + u'|' + suggested;
    return std::exchange(next_answer, QString());
  }
  QString choose_folder(QWidget*, const QString& caption, const QString& start) override {
    asked << caption + u'|' + start;
    return std::exchange(next_answer, QString());
  }
  QString next_answer;  // "" answers as a cancel
  QStringList asked;
};
