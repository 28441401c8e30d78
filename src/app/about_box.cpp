/*
 * Builds the About text and shows it through whichever MessageBoxes the caller passes. The same
 * text also serves --version.
 */
#include "app/about_box.h"

#include <QtGlobal>

#include "dialogs/message_boxes.h"

QString about_text() {
  // %1 is the version fixed at build time, %2 the Qt library that qVersion() reports at run time,
  // and %3 the Qt headers the program was built with. The two Qt versions can differ.
  return QStringLiteral(
             "Closeout History %1\n"
             "Lot History Summary Reports from the records that Yardkeep keeps.\n\n"
             "This program is free software: you can redistribute it and/or modify it under the terms "
             "of the GNU General Public License as published by the Free Software Foundation, either "
             "version 3 of the License, or (at your option) any later version (GPL-3.0-or-later). "
             "It comes with ABSOLUTELY NO WARRANTY. The licence is in LICENSE.txt beside the "
             "program on Windows, in /usr/share/common-licenses/GPL-3 on Debian, and at "
             "https://www.gnu.org/licenses/gpl-3.0.html.\n\n"
             "Qt %2 (built with Qt %3): Qt is available under the GNU LGPL version 3, "
             "Qt Charts under the GNU GPL version 3.")
      .arg(QStringLiteral(CLOSEOUT_VERSION), QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR));
}

// The title comes from the Latin-1 constant kAboutTitle.
void show_about_box(MessageBoxes& messages) { messages.show(QString::fromLatin1(kAboutTitle), about_text()); }
