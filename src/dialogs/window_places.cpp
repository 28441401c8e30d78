#include "dialogs/window_places.h"

#include <QEvent>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

constexpr const char* kPlaced = "closeoutPlaced";  // set once a window has been placed

bool is_placed_window(const QWidget* widget) {
  if (!widget->isWindow()) return false;
  const Qt::WindowType type = widget->windowType();
  return type == Qt::Window || type == Qt::Dialog;
}

QString key_of(const QWidget* window) { return QStringLiteral("windows/") + window->objectName(); }

// The frame a window manager puts around a window: known once the window has
// been shown; before that, an allowance for a title bar and borders.
QMargins frame_of(const QWidget* window) {
  if (const QWindow* handle = window->windowHandle()) {
    const QMargins margins = handle->frameMargins();
    if (!margins.isNull()) return margins;
  }
  return QMargins(8, 32, 8, 8);
}

}  // namespace

WindowPlaces::WindowPlaces(QSettings* settings, QObject* parent) : QObject(parent), settings_(settings) {}

void WindowPlaces::keep_on_screen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  const QMargins frame = frame_of(window);
  const QSize most(room.width() - frame.left() - frame.right(), room.height() - frame.top() - frame.bottom());
  const QSize size = window->size().boundedTo(most).expandedTo(window->minimumSize().boundedTo(most));
  if (size != window->size()) window->resize(size);
  // The frame's top left, so that the whole frame lies in the room.
  const QPoint corner = window->pos();
  const int x = std::clamp(corner.x(), room.left(), room.right() + 1 - (size.width() + frame.left() + frame.right()));
  const int y = std::clamp(corner.y(), room.top(), room.bottom() + 1 - (size.height() + frame.top() + frame.bottom()));
  if (QPoint(x, y) != corner) window->move(x, y);
}

bool WindowPlaces::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) return false;
  auto* window = static_cast<QWidget*>(watched);
  if (!is_placed_window(window)) return false;
  const bool named = settings_ && !window->objectName().isEmpty();
  if (event->type() == QEvent::Show && !window->property(kPlaced).toBool()) {
    window->setProperty(kPlaced, true);
    if (named) window->restoreGeometry(settings_->value(key_of(window)).toByteArray());
    keep_on_screen(window);
  } else if (event->type() == QEvent::Close && named) {
    settings_->setValue(key_of(window), window->saveGeometry());
  }
  return false;
}
