#include "summary_window/trends_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

#include "compile/group_figures.h"
#include "records/number_text.h"
#include "report/analysis_table.h"
#include "summary_window/analysis_output.h"

namespace {

const QString kDefaultFigure = QStringLiteral("Return/ Hd.-in:");

// The figure of a group's figures that has this label; null when absent.
const closeout::Figure* figure_labelled(const closeout::GroupFigures& figures, const QString& label) {
  for (const closeout::Figure* figure : closeout::figures_in_table_order(figures)) {
    if (figure && QString::fromUtf8(figure->label.data(), static_cast<qsizetype>(figure->label.size())) == label) {
      return figure;
    }
  }
  return nullptr;
}

QString chart_name(const QString& figure) {
  QString name = figure;
  if (name.endsWith(u':')) name.chop(1);
  return name + QStringLiteral(" by year started");
}

}  // namespace

TrendsView::TrendsView(MessageBoxes& messages, SaveFileChooser& files, QWidget* parent)
    : QWidget(parent, Qt::Window),
      messages_(messages),
      files_(files),
      figure_box_(new QComboBox(this)),
      chart_view_(new QChartView(this)) {
  setObjectName(QStringLiteral("trendsView"));
  setWindowTitle(QStringLiteral("Trends"));
  figure_box_->setObjectName(QStringLiteral("figure"));
  for (const std::string& label : closeout::figure_labels_in_table_order()) {
    figure_box_->addItem(QString::fromStdString(label));
  }
  figure_box_->setCurrentText(kDefaultFigure);
  chart_view_->setObjectName(QStringLiteral("chart"));
  chart_view_->setRenderHint(QPainter::Antialiasing);

  auto* caption = new QLabel(QStringLiteral("Figure:"), this);
  caption->setBuddy(figure_box_);
  auto* png = new QPushButton(QStringLiteral("Save as PNG..."), this);
  png->setObjectName(QStringLiteral("savePng"));
  auto* svg = new QPushButton(QStringLiteral("Save as SVG..."), this);
  svg->setObjectName(QStringLiteral("saveSvg"));
  auto* top = new QHBoxLayout;
  top->addWidget(caption);
  top->addWidget(figure_box_);
  top->addStretch();
  top->addWidget(png);
  top->addWidget(svg);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(chart_view_, 1);
  resize(900, 560);

  connect(figure_box_, &QComboBox::currentIndexChanged, this, [this] { draw_chart(); });
  connect(png, &QPushButton::clicked, this, &TrendsView::savePng_Click);
  connect(svg, &QPushButton::clicked, this, &TrendsView::saveSvg_Click);
}

void TrendsView::show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator) {
  run_ = std::move(run);
  decimal_separator_ = decimal_separator;
  draw_chart();
}

void TrendsView::choose_figure(const QString& label) { figure_box_->setCurrentText(label); }

QString TrendsView::figure() const { return figure_box_->currentText(); }

void TrendsView::draw_chart() {
  auto* chart = new QChart;
  const QString label = figure();
  chart->setTitle(chart_name(label));
  const closeout::Breakdown* years = run_->analysis.breakdown(closeout::GroupKey::year);
  if (years && !years->groups.empty()) {
    const std::string& roughage = run_->criteria.diet_roughage;
    auto* bars = new QBarSet(QStringLiteral("Year started"));
    QStringList categories;
    for (std::size_t i = 0; i + 1 < years->groups.size(); ++i) {  // the last is All
      const closeout::BreakdownGroup& group = years->groups[i];
      const closeout::Figure* figure = figure_labelled(closeout::group_figures(group.tally, roughage), label);
      const bool shown = figure && figure->available;
      *bars << (shown ? figure->value : 0.0);
      const qint64 lots = group.tally.totals.lots_included;
      categories << QStringLiteral("%1 (%2 %3%4)")
                        .arg(QString::fromStdString(group.key))
                        .arg(lots)
                        .arg(lots == 1 ? QStringLiteral("lot") : QStringLiteral("lots"))
                        .arg(shown ? QString() : QStringLiteral(", n/a"));
    }
    auto* series = new QBarSeries;
    series->append(bars);
    chart->addSeries(series);

    const closeout::Figure* pooled =
        figure_labelled(closeout::group_figures(years->groups.back().tally, roughage), label);
    auto* line = new QLineSeries;
    const double pooled_value = pooled && pooled->available ? pooled->value : 0.0;
    line->setName(QStringLiteral("All lots: %1")
                      .arg(pooled ? QString::fromStdString(closeout::figure_text(*pooled, decimal_separator_))
                                  : QStringLiteral("n/a")));
    // Across the whole width: the categories stand at 0, 1, ... n - 1.
    line->append(-0.5, pooled_value);
    line->append(static_cast<double>(categories.size()) - 0.5, pooled_value);
    chart->addSeries(line);

    auto* x_axis = new QBarCategoryAxis;
    x_axis->append(categories);
    chart->addAxis(x_axis, Qt::AlignBottom);
    series->attachAxis(x_axis);
    line->attachAxis(x_axis);
    auto* y_axis = new QValueAxis;
    double low = std::min(0.0, pooled_value);
    double high = std::max(0.0, pooled_value);
    for (int i = 0; i < bars->count(); ++i) low = std::min(low, bars->at(i)), high = std::max(high, bars->at(i));
    y_axis->setRange(low, high > low ? high : low + 1);
    y_axis->applyNiceNumbers();
    chart->addAxis(y_axis, Qt::AlignLeft);
    series->attachAxis(y_axis);
    line->attachAxis(y_axis);
  }
  chart->legend()->setAlignment(Qt::AlignBottom);
  QChart* old = chart_view_->chart();
  chart_view_->setChart(chart);
  delete old;
}

void TrendsView::savePng_Click() {
  const QPixmap picture = chart_view_->grab();
  save_through_chooser(this, files_, messages_, QStringLiteral("Save as PNG"), chart_name(figure()),
                       QStringLiteral(".png"), QStringLiteral("PNG images (*.png)"),
                       [&](QIODevice* file) { return picture.save(file, "PNG"); });
}

void TrendsView::saveSvg_Click() {
  save_through_chooser(this, files_, messages_, QStringLiteral("Save as SVG"), chart_name(figure()),
                       QStringLiteral(".svg"), QStringLiteral("SVG images (*.svg)"), [&](QIODevice* file) {
                         QSvgGenerator svg;
                         svg.setOutputDevice(file);
                         svg.setSize(chart_view_->size());
                         svg.setViewBox(chart_view_->rect());
                         svg.setTitle(chart_name(figure()));
                         QPainter painter;
                         if (!painter.begin(&svg)) return false;
                         chart_view_->render(&painter);
                         return painter.end();
                       });
}
