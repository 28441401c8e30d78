/*
 * Saves a chart view as a PNG or SVG picture, with the run's trace text word-wrapped in a band
 * under the chart. picture_size and paint_picture share the layout: the chart at its on-screen
 * size, a margin, then the trace. Both formats are therefore the same size. Each save takes a new
 * trace with the current time. The file itself is written through the save-file chooser.
 */
#include "summary_window/chart_pictures.h"

#include <QChartView>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "summary_window/analysis_output.h"
#include "summary_window/printout_trace.h"

namespace {

constexpr int kTraceMargin = 8;

// The bounding rectangle is 10000 pixels tall, so the wrapped trace is measured at its full
// height. Only the width, less the two margins, limits it. For example, an 800×500 chart with two
// 16-pixel lines of trace gives 800×548: 500 plus 32 plus 16.
QSize picture_size(QChartView& chart, const QString& trace) {
  const QSize size = chart.size();
  const QRect text = QFontMetrics(chart.font()).boundingRect(QRect(0, 0, size.width() - 2 * kTraceMargin, 10000),
                                                             Qt::TextWordWrap, trace);
  return {size.width(), size.height() + text.height() + 2 * kTraceMargin};
}

void paint_picture(QChartView& chart, QPainter* painter, const QString& trace) {
  const QSize size = picture_size(chart, trace);
  // Fills the whole picture white first, so the trace band and any clear areas of the chart are
  // not transparent.
  painter->fillRect(QRect(QPoint(0, 0), size), Qt::white);
  chart.render(painter);
  painter->setFont(chart.font());
  painter->setPen(Qt::black);
  painter->drawText(QRect(kTraceMargin, chart.height() + kTraceMargin, size.width() - 2 * kTraceMargin,
                          size.height() - chart.height() - 2 * kTraceMargin),
                    Qt::TextWordWrap, trace);
}

}  // namespace

void save_chart_png(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages, QChartView& chart,
                    const closeout::CompileResult& run, const QString& name) {
  const QString trace = trace_text(run, QDateTime::currentDateTime());
  const qreal ratio = chart.devicePixelRatioF();
  // The image is scaled by the screen's device pixel ratio and told that ratio. The painter keeps
  // working in the same logical sizes that picture_size computed, while high-DPI screens get full
  // resolution.
  QImage picture(picture_size(chart, trace) * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  {
    // The painter is scoped so that it has ended before the image is saved.
    QPainter painter(&picture);
    paint_picture(chart, &painter, trace);
  }
  save_through_chooser(parent, files, messages,
                       {QStringLiteral("Save as PNG"), name, QStringLiteral(".png"), QStringLiteral("PNG images (*.png)"), name},
                       [&](QIODevice* file) { return picture.save(file, "PNG"); });
}

void save_chart_svg(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages, QChartView& chart,
                    const closeout::CompileResult& run, const QString& name) {
  const QString trace = trace_text(run, QDateTime::currentDateTime());
  save_through_chooser(parent, files, messages,
                       {QStringLiteral("Save as SVG"), name, QStringLiteral(".svg"), QStringLiteral("SVG images (*.svg)"), name},
                       [&](QIODevice* file) {
                         QSvgGenerator svg;
                         svg.setOutputDevice(file);
                         const QSize size = picture_size(chart, trace);
                         svg.setSize(size);
                         svg.setViewBox(QRect(QPoint(0, 0), size));
                         svg.setTitle(name);
                         svg.setDescription(trace);
                         QPainter painter;
                         if (!painter.begin(&svg)) return false;
                         paint_picture(chart, &painter, trace);
                         return painter.end();
                       });
}
