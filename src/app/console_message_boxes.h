#pragma once
// Messages written to the standard error stream instead of a modal box, for
// runs that nobody watches (the screenshot tour).

#include <QString>

#include "dialogs/message_boxes.h"

class ConsoleMessageBoxes : public MessageBoxes {
 public:
  void show(const QString& title, const QString& text) override;
};
