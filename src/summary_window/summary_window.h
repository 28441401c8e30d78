#pragma once
// The summary window (object name "Formb"): the Lot History Summary Report of
// the last compile, in a fixed-pitch font so that its columns line up as in
// the text output, with the commands Back, Print..., Print Preview..., Save
// as PDF... and Save as CSV... What goes on paper and into the files also
// says when it was made and which directories were read and not read.

#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "compile/compile_run.h"
#include "compile/criteria.h"

class AnalysisViews;
class MessageBoxes;
class PrintDialogs;
class QLabel;
class QPlainTextEdit;
class SaveFileChooser;

class SummaryWindow : public QMainWindow {
  Q_OBJECT

 public:
  SummaryWindow(MessageBoxes& messages, SaveFileChooser& files, PrintDialogs& prints, QWidget* parent = nullptr);

  // Replaces what the window shows by the report of this run (outcome
  // report), shown from its top; the window is sized to the report's width
  // (and height, as far as the screen allows; taller reports scroll).
  void show_report(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator);
  // The report's text lines as shown.
  const QStringList& report_lines() const { return lines_; }
  // Breakdown, Lots, Trends and Definitions (summary_window/analysis_views.h).
  AnalysisViews* analysis_views() const { return analysis_views_; }
  // On the status line after a run that looked for lots failing the
  // checks: how many, a link to their list.
  QLabel* flagged_link() const { return flagged_link_; }

 signals:
  // F1 here or in one of the views: whoever opened the window shows help.
  void help_requested();

 public slots:
  void back_Click();
  void print_Click();
  void printPreview_Click();
  void savePdf_Click();
  void saveCsv_Click();

 private:
  void fit_to_report();
  void show_flagged_count();
  void print(bool preview);

  MessageBoxes& messages_;
  SaveFileChooser& files_;
  PrintDialogs& prints_;
  QPlainTextEdit* surface_;
  // The run shown, shared with the views.
  std::shared_ptr<const closeout::CompileResult> run_ = std::make_shared<closeout::CompileResult>();
  char decimal_separator_ = '.';
  QStringList lines_;
  AnalysisViews* analysis_views_;
  QLabel* flagged_link_;
};
