#pragma once
// The summary window's views beyond the report: "Breakdown...", "Lots...",
// "Trends..." and "Definitions..." on its menu, after its own commands.
// Each view is a window of its own that shows the run the report shows: a
// new report shows its run in the open views too, and closing the summary
// window closes them. A run compiled without its breakdowns and lot list
// leaves the three views unavailable. Esc closes a view; F1 asks for help.

#include <QObject>
#include <QPointer>
#include <memory>

#include "compile/compile_result.h"

class BreakdownView;
class DefinitionsView;
class FlaggedLotsView;
class LotsView;
class MessageBoxes;
class PrintDialogs;
class QAction;
class QMainWindow;
class QWidget;
class SaveFileChooser;
class TrendsView;

class AnalysisViews : public QObject {
  Q_OBJECT

 public:
  // Adds the commands to the menu bar of `window`, which owns this.
  AnalysisViews(QMainWindow* window, MessageBoxes& messages, SaveFileChooser& files, PrintDialogs& prints);

  // The run the report now shows.
  void show_run(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator);

  // The views open, or null.
  BreakdownView* breakdown_view() const;
  LotsView* lots_view() const;
  TrendsView* trends_view() const;
  DefinitionsView* definitions_view() const;
  FlaggedLotsView* flagged_lots_view() const;

 signals:
  // F1 in a view.
  void help_requested();

 public slots:
  void breakdown_Click();
  void lots_Click();
  void trends_Click();
  void definitions_Click();
  // The lots failing the checks: from the summary window's status line.
  void flaggedLots_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  template <typename View>
  View* open(QPointer<View>* view);
  void add_view_keys(QWidget* view);

  QMainWindow* window_;
  MessageBoxes& messages_;
  SaveFileChooser& files_;
  PrintDialogs& prints_;
  QList<QAction*> run_actions_;  // the views of a run
  QPointer<BreakdownView> breakdown_;
  QPointer<LotsView> lots_;
  QPointer<TrendsView> trends_;
  QPointer<DefinitionsView> definitions_;
  QPointer<FlaggedLotsView> flagged_;
  std::shared_ptr<const closeout::CompileResult> run_ = std::make_shared<closeout::CompileResult>();
  char decimal_separator_ = '.';
};
