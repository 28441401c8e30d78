/*
 * Draws the Breakdown view's box plot, and saves it as a picture through the chart_pictures
 * helpers. Each call to show_breakdown stores the shared run and group key and redraws. Changing
 * the figure in the combo box also redraws. draw builds a whole new chart each time, with one box
 * per group that has the figure, and replaces the chart the view showed before. The combo box
 * lists the figures in the order of kSpreadFigures, so its current index is also the index into
 * each group's spread array.
 */
#include "summary_window/box_plot.h"

#include <QBarCategoryAxis>
#include <QBoxPlotSeries>
#include <QBoxSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/utf8_text.h"
#include "summary_window/chart_pictures.h"

namespace {

// Trims one trailing colon from the figure's label so it reads as a name. For example, "Weight:"
// becomes "Weight".
QString figure_label(closeout::FigureId id) {
  QString label = text_of(closeout::figure_entry(id).label);
  if (label.endsWith(u':')) label.chop(1);
  return label;
}

}  // namespace

BoxPlot::BoxPlot(MessageBoxes& messages, SaveFileChooser& files, QWidget* parent)
    : QWidget(parent), messages_(messages), files_(files), figure_box_(new QComboBox(this)),
      chart_view_(new QChartView(this)) {
  setObjectName(QStringLiteral("boxPlot"));
  figure_box_->setObjectName(QStringLiteral("boxFigure"));
  // Each item stores its FigureId as int data, so choose_figure can find it by id. The items keep
  // the order of kSpreadFigures, which draw relies on when it indexes group.spread by the current
  // index.
  for (closeout::FigureId id : closeout::kSpreadFigures) figure_box_->addItem(figure_label(id), static_cast<int>(id));
  chart_view_->setObjectName(QStringLiteral("boxChart"));
  chart_view_->setRenderHint(QPainter::Antialiasing);
  chart_view_->setMinimumHeight(260);
  auto* caption = new QLabel(QStringLiteral("Spread of the lots' &figure:"), this);
  caption->setBuddy(figure_box_);
  auto* png = new QPushButton(QStringLiteral("Save Chart as P&NG..."), this);
  png->setObjectName(QStringLiteral("savePng"));
  auto* svg = new QPushButton(QStringLiteral("Save Chart as S&VG..."), this);
  svg->setObjectName(QStringLiteral("saveSvg"));
  auto* top = new QHBoxLayout;
  top->addWidget(caption);
  top->addWidget(figure_box_);
  top->addStretch();
  top->addWidget(png);
  top->addWidget(svg);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(top);
  layout->addWidget(chart_view_);
  // Redraws on every index change, including one caused by choose_figure.
  connect(figure_box_, &QComboBox::currentIndexChanged, this, [this] { draw(); });
  connect(png, &QPushButton::clicked, this, &BoxPlot::savePng_Click);
  connect(svg, &QPushButton::clicked, this, &BoxPlot::saveSvg_Click);
}

void BoxPlot::show_breakdown(std::shared_ptr<const closeout::CompileResult> run, closeout::GroupKey key) {
  run_ = std::move(run);
  key_ = key;
  // Hides the whole plot, combo box and buttons included, when the run holds no spread. draw still
  // runs so the chart matches the new key.
  setVisible(run_->analysis.spread_found);
  draw();
}

void BoxPlot::choose_figure(closeout::FigureId id) {
  // If the id is not in the combo box, findData returns -1 and the selection is cleared. draw then
  // leaves the chart empty, because it checks for index >= 0.
  figure_box_->setCurrentIndex(figure_box_->findData(static_cast<int>(id)));
}

QString BoxPlot::chart_name() const {
  return QStringLiteral("%1 by %2")
      .arg(figure_box_->currentText(), text_of(closeout::group_key_caption(key_)).toLower());
}

void BoxPlot::draw() {
  auto* chart = new QChart;
  chart->setTitle(chart_name());
  chart->legend()->hide();
  const closeout::Breakdown* breakdown = run_->analysis.breakdown(key_);
  const int index = figure_box_->currentIndex();
  // With no breakdown for the key, no spread, or no figure chosen, only the titled empty chart is
  // shown.
  if (breakdown && run_->analysis.spread_found && index >= 0) {
    const auto figure = static_cast<std::size_t>(index);
    auto* series = new QBoxPlotSeries;
    QStringList groups;
    double low = 0, high = 0;
    for (const closeout::BreakdownGroup& group : breakdown->groups) {
      const closeout::Spread& s = group.spread[figure];
      if (s.n == 0) continue;  // no lot has the figure: nothing to draw
      const QString label = QStringLiteral("%1 (%2)").arg(text_of(group.key)).arg(s.n);
      series->append(new QBoxSet(s.min, s.p25, s.median, s.p75, s.max, label));
      // low and high start from the first group that has the figure, because groups is still empty
      // at that point. Groups skipped for n == 0 never affect the range.
      low = groups.isEmpty() ? s.min : std::min(low, s.min);
      high = groups.isEmpty() ? s.max : std::max(high, s.max);
      groups << label;
    }
    chart->addSeries(series);
    auto* x_axis = new QBarCategoryAxis;
    x_axis->append(groups);
    x_axis->setTitleText(QStringLiteral("(lots with the figure)"));
    auto* y_axis = new QValueAxis;
    // The axis gets 5% padding on each side of the range. For example, low 10 and high 30 give a
    // margin of 1 and an axis from 9 to 31. When every box sits at one value, such as 200, the
    // margin is 5% of that value, 10, giving 190 to 210. A value of 0 falls back to 1, giving -1
    // to 1.
    const double margin = high > low ? (high - low) * 0.05 : std::max(1.0, std::abs(high) * 0.05);
    y_axis->setRange(low - margin, high + margin);
    y_axis->setTitleText(text_of(closeout::figure_entry(closeout::kSpreadFigures[figure]).unit));
    chart->addAxis(x_axis, Qt::AlignBottom);
    chart->addAxis(y_axis, Qt::AlignLeft);
    series->attachAxis(x_axis);
    series->attachAxis(y_axis);
  }
  // setChart releases the previous chart without deleting it, so the old one is deleted here once
  // the view shows the new one.
  QChart* old = chart_view_->chart();
  chart_view_->setChart(chart);
  delete old;
}

void BoxPlot::savePng_Click() { save_chart_png(this, files_, messages_, *chart_view_, *run_, chart_name()); }

void BoxPlot::saveSvg_Click() { save_chart_svg(this, files_, messages_, *chart_view_, *run_, chart_name()); }
