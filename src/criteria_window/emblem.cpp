#include "criteria_window/emblem.h"

#include <QPainter>

#include <algorithm>

// The resource lives in a static library: make sure the linker keeps it.
static void load_emblem_resource() { Q_INIT_RESOURCE(emblem); }

QImage emblem_image() {
  load_emblem_resource();
  const QImage blocks(QStringLiteral(":/criteria_window/emblem.pbm"));
  QImage canvas(kEmblemWidth, kEmblemHeight, QImage::Format_RGB32);
  canvas.fill(Qt::white);
  if (blocks.isNull()) return canvas.convertToFormat(QImage::Format_Mono);

  // Whole-pixel square blocks, centred; the pattern's aspect leaves a thin margin.
  const int block = std::min(kEmblemWidth / blocks.width(), kEmblemHeight / blocks.height());
  const QSize size(blocks.width() * block, blocks.height() * block);
  const QPoint origin((kEmblemWidth - size.width()) / 2, (kEmblemHeight - size.height()) / 2);
  {
    QPainter painter(&canvas);
    painter.drawImage(QRect(origin, size),
                      blocks.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }
  return canvas.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}
