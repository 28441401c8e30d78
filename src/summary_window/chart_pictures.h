#pragma once
// A chart kept as a picture: the chart at its size on screen, with a line
// under it that tells when it was made from which directories, saved as PNG
// or SVG through the save-file seam. The Trends and Breakdown views' charts.

#include <QString>

class MessageBoxes;
class QChartView;
class QWidget;
class SaveFileChooser;
namespace closeout {
struct CompileResult;
}

// `name` is the file name suggested and what a failure calls the picture.
void save_chart_png(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages, QChartView& chart,
                    const closeout::CompileResult& run, const QString& name);
void save_chart_svg(QWidget* parent, SaveFileChooser& files, MessageBoxes& messages, QChartView& chart,
                    const closeout::CompileResult& run, const QString& name);
