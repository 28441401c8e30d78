#pragma once
// Test doubles for the windows' seams: messages are recorded instead of
// shown, file and print questions are answered from a script. No test
// waits on a box.

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "dialogs/message_boxes.h"
#include "dialogs/print_dialogs.h"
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

// Answers the print dialog as a user would: OK or Cancel, the pages and
// copies chosen, and "Print to File" when `pdf` names a file. The preview
// paints its pages onto that printer too.
class ScriptedPrintDialogs : public PrintDialogs {
 public:
  bool ask(QWidget*, QPrinter* printer, int pages) override {
    asked_pages << pages;
    if (!answer) return false;
    choose_on(printer);
    return true;
  }
  bool preview(QWidget*, QPrinter* printer, const std::function<void(QPrinter*)>& paint) override {
    ++previews;
    choose_on(printer);
    paint(printer);
    return print_from_preview;
  }
  bool answer = true;
  QString pdf;             // "": the printer the window set up
  int from = 0, to = 0;    // 0: all pages
  int copies = 1;
  bool print_from_preview = false;
  QList<int> asked_pages;  // the page count each dialog offered
  int previews = 0;

 private:
  void choose_on(QPrinter* printer) const {
    if (!pdf.isEmpty()) {
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(pdf);
    }
    if (from > 0) {
      printer->setPrintRange(QPrinter::PageRange);
      printer->setFromTo(from, to);
    }
    printer->setCopyCount(copies);
  }
};
