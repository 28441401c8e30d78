/*
 * Implements the further-directory box. The constructor adds a trailing "Browse..." action whose
 * trigger is re-emitted as browseRequested, and it turns drops on. A drag is taken only when it
 * carries exactly one local URL that names a directory; that folder goes out through
 * folderDropped. Any other drag or drop falls back to the text box's own handling. Leaving the box
 * puts the cursor back at the start.
 */
#include "criteria_window/directory_box.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStyle>
#include <QUrl>

namespace {

// The one local folder a drag carries, or an empty text.
QString dragged_folder(const QMimeData* data) {
  // No URLs or several URLs give an empty text, so dragging two folders falls through to the
  // ordinary drop handling.
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  return QFileInfo(path).isDir() ? path : QString();
}

}  // namespace

DirectoryBox::DirectoryBox(QWidget* parent) : TextBox(parent) {
  browse_ = addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
  browse_->setText(QStringLiteral("Browse..."));
  browse_->setToolTip(QStringLiteral("Browse... for a folder to include"));
  connect(browse_, &QAction::triggered, this, &DirectoryBox::browseRequested);
  setAcceptDrops(true);
}

void DirectoryBox::focusOutEvent(QFocusEvent* event) {
  // The base call comes first so lostFocus is still emitted as for any TextBox.
  TextBox::focusOutEvent(event);
  setCursorPosition(0);  // a long directory reads from its drive, not its tail
}

void DirectoryBox::dragEnterEvent(QDragEnterEvent* event) {
  if (!dragged_folder(event->mimeData()).isEmpty()) event->acceptProposedAction();
  else TextBox::dragEnterEvent(event);
}

void DirectoryBox::dropEvent(QDropEvent* event) {
  const QString folder = dragged_folder(event->mimeData());
  if (folder.isEmpty()) {
    TextBox::dropEvent(event);
    return;
  }
  // The box's text is not changed here; the window writes the folder when it receives the signal.
  event->acceptProposedAction();
  emit folderDropped(folder);
}
