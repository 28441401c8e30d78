/*
 * Writes each message as one "title: text" line on stderr.
 */
#include "app/console_message_boxes.h"

#include <cstdio>

void ConsoleMessageBoxes::show(const QString& title, const QString& text) {
  std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
}
