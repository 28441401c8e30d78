/*
 * Charts one chosen figure across the run's years-started breakdown, in a window of its own.
 * draw_chart rebuilds the whole chart from run_ whenever the run or the figure changes. The chart
 * holds a bar per year, a flat line at the pooled All value and, when the run has them, a line of
 * five-year averages, with the value axis fitted to all three. The year names and lot counts are
 * kept in years_ and lots_ so that fit_year_labels can rewrite the category labels whenever the
 * plot area's width changes. The buttons save or print the chart under a name built from the
 * figure's label.
 */
#include "summary_window/trends_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

#include "compile/rolling_years.h"
#include "dialogs/utf8_text.h"
#include "records/number_text.h"
#include "summary_window/analysis_output.h"
#include "summary_window/chart_pictures.h"
#include "summary_window/printout_trace.h"
#include "summary_window/printouts.h"

namespace {

// The figure selected when the window opens, before any run is shown.
constexpr closeout::FigureId kDefaultFigure = closeout::FigureId::return_per_head;

// How year labels are drawn: year over lot count, year alone, or year turned upright. label_mode_
// holds -1 while no mode is set.
enum LabelMode { kTwoLines, kYearOnly, kUpright };
// Room around a label that the axis keeps for itself.
constexpr double kLabelPadding = 16;

// For example, 1 gives "1 lot" and 3 gives "3 lots"; zero also takes the plural.
QString lots_text(qint64 lots) {
  return QStringLiteral("%1 %2").arg(lots).arg(lots == 1 ? QStringLiteral("lot") : QStringLiteral("lots"));
}

// For example, a label "Yield:" gives "Yield by year started". A label without a trailing colon
// keeps all its text.
QString chart_name(const QString& figure) {
  QString name = figure;
  if (name.endsWith(u':')) name.chop(1);
  return name + QStringLiteral(" by year started");
}

// The values the axis must show: zero, the pooled line, every bar and
// every point of the five-year line (absent: nullptr).
std::pair<double, double> value_range(const QBarSet& bars, const QLineSeries* rolling, double pooled) {
  // Zero always lies inside the range so that bars rise from the axis. Bars of 2 and 5 with a
  // pooled 3 give 0 to 5; a bar of -1 would lower the range to -1.
  double low = std::min(0.0, pooled);
  double high = std::max(0.0, pooled);
  for (int i = 0; i < bars.count(); ++i) low = std::min(low, bars.at(i)), high = std::max(high, bars.at(i));
  for (int i = 0; rolling && i < rolling->count(); ++i) {
    low = std::min(low, rolling->at(i).y());
    high = std::max(high, rolling->at(i).y());
  }
  return {low, high};
}

}  // namespace

// The Qt::Window flag makes this a top-level window of its own while the parent still owns it.
TrendsView::TrendsView(MessageBoxes& messages, SaveFileChooser& files, PrintDialogs& prints, QWidget* parent)
    : QWidget(parent, Qt::Window),
      messages_(messages),
      files_(files),
      prints_(prints),
      figure_box_(new QComboBox(this)),
      chart_view_(new QChartView(this)),
      status_(new QLabel(this)) {
  setObjectName(QStringLiteral("trendsView"));
  setWindowTitle(QStringLiteral("Trends"));
  figure_box_->setObjectName(QStringLiteral("figure"));
  // Each item stores its figure's index in the table, which figure_id reads back to look up the
  // entry.
  for (const closeout::FigureDefinitionEntry& entry : closeout::figure_table()) {
    figure_box_->addItem(text_of(entry.label), static_cast<int>(closeout::index_of(entry.id)));
  }
  // Chosen before currentIndexChanged is connected below, so no chart is drawn for this choice.
  choose_figure(kDefaultFigure);
  chart_view_->setObjectName(QStringLiteral("chart"));
  chart_view_->setRenderHint(QPainter::Antialiasing);

  auto* caption = new QLabel(QStringLiteral("Figure:"), this);
  caption->setBuddy(figure_box_);
  auto* png = new QPushButton(QStringLiteral("Save as PNG..."), this);
  png->setObjectName(QStringLiteral("savePng"));
  auto* svg = new QPushButton(QStringLiteral("Save as SVG..."), this);
  svg->setObjectName(QStringLiteral("saveSvg"));
  auto* print = new QPushButton(QStringLiteral("Print..."), this);
  print->setObjectName(QStringLiteral("print"));
  auto* preview = new QPushButton(QStringLiteral("Preview..."), this);
  preview->setObjectName(QStringLiteral("printPreview"));
  status_->setObjectName(QStringLiteral("status"));
  auto* top = new QHBoxLayout;
  top->addWidget(caption);
  top->addWidget(figure_box_);
  top->addStretch();
  top->addWidget(png);
  top->addWidget(svg);
  top->addWidget(print);
  top->addWidget(preview);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(chart_view_, 1);
  layout->addWidget(status_);
  resize(900, 560);

  // Every change of figure rebuilds the chart from the stored run.
  connect(figure_box_, &QComboBox::currentIndexChanged, this, [this] { draw_chart(); });
  connect(png, &QPushButton::clicked, this, &TrendsView::savePng_Click);
  connect(svg, &QPushButton::clicked, this, &TrendsView::saveSvg_Click);
  connect(print, &QPushButton::clicked, this, &TrendsView::print_Click);
  connect(preview, &QPushButton::clicked, this, &TrendsView::printPreview_Click);
}

void TrendsView::show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator) {
  run_ = std::move(run);
  decimal_separator_ = decimal_separator;
  draw_chart();
}

void TrendsView::choose_figure(closeout::FigureId id) {
  // findData gives -1 for a figure missing from the box, which clears the selection.
  figure_box_->setCurrentIndex(figure_box_->findData(static_cast<int>(closeout::index_of(id))));
}

closeout::FigureId TrendsView::figure_id() const {
  // Reads the table index stored with the current item. With no current item, the empty data
  // converts to 0, the table's first entry.
  return closeout::figure_table()[static_cast<std::size_t>(figure_box_->currentData().toInt())].id;
}

QString TrendsView::figure() const { return figure_box_->currentText(); }

void TrendsView::draw_chart() {
  // A new chart each time, not an update of the old one; the lists used for labelling are reset
  // along with it.
  auto* chart = new QChart;
  const QString label = figure();
  const closeout::FigureId id = figure_id();
  chart->setTitle(chart_name(label));
  years_.clear();
  lots_.clear();
  // -1 matches no mode, so the next fit_year_labels always relabels the new axis.
  label_mode_ = -1;
  // With no year breakdown, or one with no groups, the chart keeps only its title and legend.
  const closeout::Breakdown* years = run_->analysis.breakdown(closeout::GroupKey::year);
  if (years && !years->groups.empty()) {
    auto* bars = new QBarSet(QString());
    QStringList tips;
    qint64 fewest = std::numeric_limits<qint64>::max();
    qint64 most = 0;
    // The last group is the pooled All; stopping at i + 1 keeps it out of the bars.
    for (std::size_t i = 0; i + 1 < years->groups.size(); ++i) {  // the last is All
      const closeout::BreakdownGroup& group = years->groups[i];
      const closeout::Figure figure = group.figures[id];
      const bool shown = figure.available;
      *bars << (shown ? figure.value : 0.0);
      const qint64 lots = group.tally.totals.lots_included;
      fewest = std::min(fewest, lots);
      most = std::max(most, lots);
      years_ << QString::fromStdString(group.key);
      lots_ << lots_text(lots) + (shown ? QString() : QStringLiteral(", n/a"));
      tips << QStringLiteral("%1: %2\n%3 %4")
                  .arg(years_.back(), lots_text(lots), label,
                       QString::fromStdString(closeout::figure_text(figure, decimal_separator_)));
    }
    // The legend gives the spread of lots per year. Years of 12, 15 and 9 lots give "9 to 15
    // lots"; equal counts give a single lots_text.
    bars->setLabel(QStringLiteral("Year started (%1 a year)")
                       .arg(fewest == most ? lots_text(most)
                                           : QStringLiteral("%1 to %2 lots").arg(fewest).arg(most)));
    auto* series = new QBarSeries;
    series->append(bars);
    chart->addSeries(series);
    // tips is copied into the handler. A hover that is off or out of range hides the tooltip.
    connect(series, &QBarSeries::hovered, this, [tips](bool on, int index) {
      if (on && index >= 0 && index < tips.size()) QToolTip::showText(QCursor::pos(), tips[index]);
      else QToolTip::hideText();
    });

    // The All group's figure, drawn as a flat line. When it is unavailable, the line sits at zero
    // while its legend shows the figure's own text.
    const closeout::Figure pooled = years->groups.back().figures[id];
    auto* line = new QLineSeries;
    const double pooled_value = pooled.available ? pooled.value : 0.0;
    line->setName(QStringLiteral("All lots: %1")
                      .arg(QString::fromStdString(closeout::figure_text(pooled, decimal_separator_))));
    // Across the whole width: the categories stand at 0, 1, ... n - 1.
    line->append(-0.5, pooled_value);
    // For example, 6 years run the line from -0.5 to 5.5, the outer edges of the first and last
    // bars.
    line->append(static_cast<double>(years_.size()) - 0.5, pooled_value);
    chart->addSeries(line);
    // Null when the run has no matching five-year averages. The line is then left off the chart
    // and out of the value range.
    QLineSeries* rolling = rolling_line(*years, id);
    if (rolling) chart->addSeries(rolling);

    auto* x_axis = new QBarCategoryAxis;
    x_axis->append(years_);
    chart->addAxis(x_axis, Qt::AlignBottom);
    series->attachAxis(x_axis);
    line->attachAxis(x_axis);
    auto* y_axis = new QValueAxis;
    y_axis->setTitleText(text_of(closeout::figure_entry(id).unit));
    // The value range takes in the bars, the pooled line and the five-year line.
    const auto [low, high] = value_range(*bars, rolling, pooled_value);
    // A range of zero width, as when every value is 0, is widened to low to low + 1 so that the
    // axis can still be drawn.
    y_axis->setRange(low, high > low ? high : low + 1);
    // Rounds the ends outward to tidy tick values, so the axis may extend past the data.
    y_axis->applyNiceNumbers();
    chart->addAxis(y_axis, Qt::AlignLeft);
    series->attachAxis(y_axis);
    line->attachAxis(y_axis);
    if (rolling) {
      rolling->attachAxis(x_axis);
      rolling->attachAxis(y_axis);
    }
    // Relabels whenever a resize changes the room each year gets.
    connect(chart, &QChart::plotAreaChanged, this, [this] { fit_year_labels(); });
  }
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The old chart is deleted only after the view holds the new one; its series and axes go with
  // it.
  QChart* old = chart_view_->chart();
  chart_view_->setChart(chart);
  delete old;
  // Labels the new axis at once for the current plot width.
  fit_year_labels();
}

// A point at each year whose five years before have the figure, from the
// run's pooled totals of those years; the legend names the first years,
// which have fewer than five before them in the run. Null when the run
// found no such averages.
QLineSeries* TrendsView::rolling_line(const closeout::Breakdown& years, closeout::FigureId id) const {
  // The averages must pair one to one with the year groups, the All group aside; otherwise no line
  // is drawn.
  if (years.rolling.empty() || years.rolling.size() + 1 != years.groups.size()) return nullptr;
  auto* line = new QLineSeries;
  line->setObjectName(QStringLiteral("fiveYearAverage"));
  QStringList fewer;  // always the first years
  for (std::size_t i = 0; i < years.rolling.size(); ++i) {
    const closeout::RollingYears& before = years.rolling[i];
    const closeout::Figure figure = before.figures[id];
    // A year with no years before it, or without the figure, gets no point rather than a point at
    // zero.
    if (before.years > 0 && figure.available) line->append(static_cast<double>(i), figure.value);
    // Years with fewer than kRollingYears before them are collected for the note in the legend.
    if (before.years < closeout::kRollingYears) {
      fewer << text_of(years.groups[i].key);
    }
  }
  // For example, fewer holding 2001, 2002 and 2003 gives " (fewer for 2001-2003)", and a single
  // year gives " (fewer for 2001)".
  line->setName(QStringLiteral("5-yr avg of the years before, pooled") +
                (fewer.isEmpty()      ? QString()
                 : fewer.size() == 1 ? QStringLiteral(" (fewer for %1)").arg(fewer.front())
                                     : QStringLiteral(" (fewer for %1-%2)").arg(fewer.front(), fewer.back())));
  return line;
}

void TrendsView::fit_year_labels() {
  QChart* chart = chart_view_->chart();
  // The first horizontal axis is the bar axis from draw_chart. An empty chart has none, and
  // nothing is done.
  auto* axis = chart ? qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0)) : nullptr;
  if (!axis || years_.isEmpty()) return;
  const QFontMetricsF metrics(axis->labelsFont());
  double year_width = 0;
  double lots_width = 0;
  for (qsizetype i = 0; i < years_.size(); ++i) {
    year_width = std::max(year_width, metrics.horizontalAdvance(years_[i]));
    lots_width = std::max(lots_width, metrics.horizontalAdvance(lots_[i]));
  }
  // The width each category gets; for example, a 600-pixel plot area over 12 years gives 50.
  const double room = chart->plotArea().width() / static_cast<double>(years_.size());
  // The widest year and the widest lot text, plus padding, decide the mode for all labels
  // together. With 50 of room, a lot text 40 wide fails (56) while a year 30 wide fits (46),
  // giving kYearOnly.
  const LabelMode mode = std::max(year_width, lots_width) + kLabelPadding <= room ? kTwoLines
                         : year_width + kLabelPadding <= room                     ? kYearOnly
                                                                                  : kUpright;
  // An unchanged mode leaves the axis alone, so repeated plotAreaChanged signals do no work.
  if (mode == label_mode_) return;
  label_mode_ = mode;
  // Categories are replaced by their current text, which may already hold two lines, so the old
  // names are copied before any change.
  const QStringList shown = axis->categories();
  for (qsizetype i = 0; i < years_.size(); ++i) {
    // The <br> puts the year and the lot count on two lines.
    axis->replace(shown[i], mode == kTwoLines ? years_[i] + QStringLiteral("<br>") + lots_[i] : years_[i]);
  }
  // -90 turns the labels to run upward when even the year alone does not fit across.
  axis->setLabelsAngle(mode == kUpright ? -90 : 0);
}

// The file's name follows the figure shown, as the chart title does.
void TrendsView::savePng_Click() { save_chart_png(this, files_, messages_, *chart_view_, *run_, chart_name(figure())); }

void TrendsView::saveSvg_Click() { save_chart_svg(this, files_, messages_, *chart_view_, *run_, chart_name(figure())); }

void TrendsView::print_Click() { print(false); }

void TrendsView::printPreview_Click() { print(true); }

void TrendsView::print(bool preview) {
  const QString name = chart_name(figure());
  // The chart goes under the heading and trace. suit_paper turns the page to landscape for any
  // printout with a picture.
  const Printout printout =
      picture_printout(*run_, name, decimal_separator_, QDateTime::currentDateTime(),
                       [this](QPainter* painter, const QRectF& target) {
                         // Drawn, not copied as pixels: sharp at the printer's resolution.
                         chart_view_->QGraphicsView::render(painter, target, QRect(), Qt::KeepAspectRatio);
                       });
  const QString sent = print_with_dialog(this, prints_, messages_, printout, preview, name,
                                         QStringLiteral("Use \"Save as PNG...\" to keep a copy."));
  // The dialog's result, when it is not empty, is shown on the status label.
  if (!sent.isEmpty()) status_->setText(sent);
}
