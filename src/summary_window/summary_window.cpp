/*
 * Shows the compiled report as read-only, unwrapped text and sends it to paper, PDF or CSV.
 * show_report must come before any command: it stores the run, renders it into lines_, picks a
 * font in which those lines keep one width, passes the run to the analysis views and sizes the
 * window with fit_to_report. Print, Preview and Save as PDF each rebuild the printout from run_
 * and lines_ with the current time, while Save as CSV renders the run itself. The message, file
 * and print services are held by reference and so must outlive the window.
 */
#include "summary_window/summary_window.h"

#include <QDateTime>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include "report/csv_renderer.h"
#include "report/report_layout.h"
#include "report/text_renderer.h"
#include "summary_window/report_font.h"
#include "summary_window/analysis_views.h"
#include "summary_window/analysis_output.h"
#include "summary_window/printout_trace.h"
#include "summary_window/printouts.h"
#include "summary_window/report_printing.h"

namespace {

// The suggested base name of the PDF and CSV files saved from this window.
const QString kDocumentName = QStringLiteral("Lot History Summary Report");

// The width the menu bar needs to show every command, measured as the bar
// lays its items out (its size hint counts only those that fit its width).
int commands_width(QMenuBar* bar) {
  bar->ensurePolished();  // its font and style, before it is first shown
  const QStyle* style = bar->style();
  const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
  // Starts from the bar's margin and panel frame on both sides. Each item then adds its styled
  // size plus the item spacing.
  int width = 2 * (style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar) +
                   style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar));
  for (const QAction* action : bar->actions()) {
    QStyleOptionMenuItem option;
    option.initFrom(bar);
    option.menuItemType = QStyleOptionMenuItem::Normal;
    option.text = action->text();
    // The text is measured with its mnemonic processed, so the "&" takes no room. The style then
    // adds the item's own padding around that size.
    const QSize text = bar->fontMetrics().size(Qt::TextShowMnemonic, action->text());
    width += style->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, bar).width() + spacing;
  }
  // The extension button's room, which the bar keeps even when all fit.
  return width + style->pixelMetric(QStyle::PM_ToolBarExtensionExtent, nullptr, bar);
}

}  // namespace

SummaryWindow::SummaryWindow(MessageBoxes& messages, SaveFileChooser& files, PrintDialogs& prints, QWidget* parent)
    : QMainWindow(parent), messages_(messages), files_(files), prints_(prints), surface_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("Formb"));
  setWindowTitle(QStringLiteral("Summary"));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::Base, Qt::white);
  setPalette(palette);

  // Each command is a bare action on the menu bar, not a menu, so a click runs the slot at once.
  // The action is returned so that a caller can give it a shortcut.
  const auto add = [this](const char* name, const QString& caption, void (SummaryWindow::*slot)()) {
    QAction* action = menuBar()->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  // The "&" marks each command's key: Alt+B, Alt+P, Alt+V, Alt+D, Alt+C; the
  // one thing to print has Ctrl+P too.
  add("back", QStringLiteral("&Back"), &SummaryWindow::back_Click);
  add("print", QStringLiteral("&Print..."), &SummaryWindow::print_Click)->setShortcut(QKeySequence::Print);
  add("printPreview", QStringLiteral("Print Pre&view..."), &SummaryWindow::printPreview_Click);
  add("savePdf", QStringLiteral("Save as P&DF..."), &SummaryWindow::savePdf_Click);
  add("saveCsv", QStringLiteral("Save as &CSV..."), &SummaryWindow::saveCsv_Click);
  // The views share this window's services. Their F1 requests, like F1 pressed here, come out as
  // this window's help_requested signal.
  analysis_views_ = new AnalysisViews(this, messages_, files_, prints_);
  connect(analysis_views_, &AnalysisViews::help_requested, this, &SummaryWindow::help_requested);
  new QShortcut(QKeySequence::HelpContents, this, this, &SummaryWindow::help_requested);

  surface_->setObjectName(QStringLiteral("report"));
  surface_->setReadOnly(true);
  surface_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // A font chosen for no lines yet; show_report replaces it once the report's characters are
  // known.
  surface_->setFont(report_font({}));
  surface_->setFrameShape(QFrame::NoFrame);
  setCentralWidget(surface_);
}

void SummaryWindow::show_report(std::shared_ptr<const closeout::CompileResult> run, char decimal_separator) {
  run_ = std::move(run);
  decimal_separator_ = decimal_separator;
  lines_.clear();
  statusBar()->clearMessage();
  // The report is laid out and rendered as the text output renders it, with the caller's decimal
  // separator, one QString per line.
  for (const std::string& line : closeout::render_text_lines(closeout::lay_out_report(*run_), decimal_separator)) {
    lines_ << QString::fromStdString(line);
  }
  // Set before the text goes in and before fit_to_report measures, because both widths depend on
  // this font.
  surface_->setFont(report_font(lines_));
  analysis_views_->show_run(run_, decimal_separator);
  surface_->setPlainText(lines_.join(u'\n'));
  // Cursor and both scroll bars go back to the top-left, so a new report does not open where the
  // last one was left.
  surface_->moveCursor(QTextCursor::Start);
  surface_->horizontalScrollBar()->setValue(0);
  surface_->verticalScrollBar()->setValue(0);
  fit_to_report();
}

void SummaryWindow::fit_to_report() {
  // Measures with the surface's font, so this must run after show_report has set that font.
  const QFontMetrics metrics(surface_->font());
  int widest = 0;
  for (const QString& line : lines_) widest = std::max(widest, metrics.horizontalAdvance(line));
  // Document margin and frame on both sides, plus a small fixed slack.
  const int margins = 2 * static_cast<int>(surface_->document()->documentMargin()) +
                      2 * surface_->frameWidth() + 4;
  // As wide as the commands too, where the screen allows: a narrower menu bar
  // hides the last ones (Definitions) behind its ">>".
  const int width = std::max(widest + margins + surface_->verticalScrollBar()->sizeHint().width(),
                             commands_width(menuBar()));
  // One line spacing per line plus the menu bar. For example, 40 lines at 15 pixels each ask for
  // 600 pixels plus margins and bar.
  const int height = static_cast<int>(lines_.size()) * metrics.lineSpacing() + margins +
                     menuBar()->sizeHint().height();
  QSize size(width, height);
  // With no screen known, the full measured size is used unbounded.
  if (const QScreen* screen = this->screen()) {
    // Leave room for the window frame; a taller report scrolls.
    size = size.boundedTo(screen->availableGeometry().size() * 0.9);
  }
  resize(size);
}

void SummaryWindow::back_Click() { close(); }

void SummaryWindow::print_Click() { print(false); }

void SummaryWindow::printPreview_Click() { print(true); }

void SummaryWindow::print(bool preview) {
  // An empty result means nothing was sent; otherwise its text is shown on the status bar.
  const QString sent = print_with_dialog(
      this, prints_, messages_, report_printout(*run_, lines_, decimal_separator_, QDateTime::currentDateTime()),
      preview, QStringLiteral("The report"), QStringLiteral("Use \"Save as PDF...\" to keep a copy."));
  if (!sent.isEmpty()) statusBar()->showMessage(sent);
}

void SummaryWindow::savePdf_Click() {
  // The printout is rebuilt for each save, so its trace carries the time of saving.
  save_pdf_through_chooser(
      this, files_, messages_,
      {QStringLiteral("Save as PDF"), kDocumentName, QStringLiteral(".pdf"), QStringLiteral("PDF files (*.pdf)"),
       QStringLiteral("The report")},
      report_printout(*run_, lines_, decimal_separator_, QDateTime::currentDateTime()));
}

void SummaryWindow::saveCsv_Click() {
  // The CSV is rendered from the run, not from lines_, and the run and current time go to
  // csv_with_trace with it.
  save_bytes_through_chooser(
      this, files_, messages_,
      {QStringLiteral("Save as CSV"), kDocumentName, QStringLiteral(".csv"), QStringLiteral("CSV files (*.csv)"),
       QStringLiteral("The report")},
      csv_with_trace(closeout::render_csv(*run_), *run_, QDateTime::currentDateTime()));
}
