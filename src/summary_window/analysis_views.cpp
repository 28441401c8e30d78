/*
 * Owns the analysis menu actions and the windows they open from the main window. The constructor
 * adds Breakdown, Lots, Trends and Definitions actions; the first three are enabled only while the
 * run has an analysis. show_run keeps the latest run and passes it to each open view, or closes
 * those views. open creates a view on first use from that run. The event filter closes every view
 * when the main window closes.
 */
#include "summary_window/analysis_views.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>

#include "summary_window/breakdown_view.h"
#include "summary_window/definitions_view.h"
#include "summary_window/flagged_lots_view.h"
#include "summary_window/lots_view.h"
#include "summary_window/trends_view.h"

AnalysisViews::AnalysisViews(QMainWindow* window, MessageBoxes& messages, SaveFileChooser& files,
                             PrintDialogs& prints)
    : QObject(window), window_(window), messages_(messages), files_(files), prints_(prints) {
  setObjectName(QStringLiteral("analysisViews"));
  const auto add = [this](const char* name, const QString& caption, void (AnalysisViews::*slot)()) {
    QAction* action = window_->menuBar()->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // The pointer-to-member slot lets one lambda wire each action to its own click handler.
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  // Definitions is left out of run_actions_, so it stays enabled without a run.
  run_actions_ = {add("breakdown", QStringLiteral("Brea&kdown..."), &AnalysisViews::breakdown_Click),
                  add("lots", QStringLiteral("&Lots..."), &AnalysisViews::lots_Click),
                  add("trends", QStringLiteral("&Trends..."), &AnalysisViews::trends_Click)};
  add("definitions", QStringLiteral("Defi&nitions..."), &AnalysisViews::definitions_Click);
  // The run actions start disabled until show_run sees an analysed run.
  for (QAction* action : run_actions_) action->setEnabled(false);
  // Filtering the main window's events lets its Close event close the views.
  window_->installEventFilter(this);
}

BreakdownView* AnalysisViews::breakdown_view() const { return breakdown_; }
LotsView* AnalysisViews::lots_view() const { return lots_; }
TrendsView* AnalysisViews::trends_view() const { return trends_; }
DefinitionsView* AnalysisViews::definitions_view() const { return definitions_; }
FlaggedLotsView* AnalysisViews::flagged_lots_view() const { return flagged_; }

void AnalysisViews::show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator) {
  run_ = std::move(run);
  decimal_separator_ = decimal_separator;
  if (flagged_) {
    // The flagged view is updated only when open; with no flags found it is closed.
    if (run_->analysis.flags_found) {
      flagged_->show_run(run_, decimal_separator_);
    } else {
      flagged_->close();
    }
  }
  // Analysed means lots listed and at least one breakdown; if either is missing the run actions
  // are disabled.
  const bool analysed = run_->analysis.lots_listed && !run_->analysis.breakdowns.empty();
  for (QAction* action : run_actions_) action->setEnabled(analysed);
  if (!analysed) {
    // Nothing of an earlier run stays on show.
    for (QWidget* view : std::initializer_list<QWidget*>{breakdown_, lots_, trends_}) {
      if (view) view->close();
    }
    return;
  }
  // Views never opened are skipped; they get the stored run when open creates them.
  if (breakdown_) breakdown_->show_run(run_, decimal_separator_);
  if (lots_) lots_->show_run(run_, decimal_separator_);
  if (trends_) trends_->show_run(run_, decimal_separator_);
}

template <typename View>
View* AnalysisViews::open(QPointer<View>* view) {
  // A QPointer goes null once a closed view is deleted through WA_DeleteOnClose, so the next open
  // builds a fresh view with the current run.
  if (!*view) {
    *view = new View(messages_, files_, prints_, window_);
    (*view)->setAttribute(Qt::WA_DeleteOnClose);
    (*view)->show_run(run_, decimal_separator_);
    add_view_keys(*view);
  }
  (*view)->show();
  (*view)->raise();
  (*view)->activateWindow();
  // show, raise and activateWindow also bring an already open view to the front.
  return *view;
}

void AnalysisViews::add_view_keys(QWidget* view) {
  // Escape closes the view; the platform's help key emits help_requested.
  new QShortcut(QKeySequence(Qt::Key_Escape), view, view, &QWidget::close);
  new QShortcut(QKeySequence::HelpContents, view, this, &AnalysisViews::help_requested);
}

void AnalysisViews::breakdown_Click() { open(&breakdown_); }
void AnalysisViews::lots_Click() { open(&lots_); }
void AnalysisViews::trends_Click() { open(&trends_); }
void AnalysisViews::flaggedLots_Click() { open(&flagged_); }

void AnalysisViews::definitions_Click() {
  if (!definitions_) {
    // DefinitionsView takes only its parent and no run, so show_run never updates it.
    definitions_ = new DefinitionsView(window_);
    definitions_->setAttribute(Qt::WA_DeleteOnClose);
    add_view_keys(definitions_);
  }
  definitions_->show();
  definitions_->raise();
  definitions_->activateWindow();
}

bool AnalysisViews::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Close) {
    // Every open view, definitions and flagged included, is closed so none stays on screen after
    // the main window.
    for (QWidget* view : std::initializer_list<QWidget*>{breakdown_, lots_, trends_, definitions_, flagged_}) {
      if (view) view->close();
    }
  }
  // The event passes on unchanged, so the main window still closes.
  return QObject::eventFilter(watched, event);
}
