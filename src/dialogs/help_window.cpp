/*
 * Builds the user's guide from an HTML resource with generated figure definitions spliced in, and
 * shows it in one reusable window. guide_html reads the resource as UTF-8 and swaps the marker
 * comment for definitions_html's output. show_help builds the window once, then on every call
 * shows, raises and focuses it before scrolling to the section.
 */
#include "dialogs/help_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "dialogs/utf8_text.h"
#include "report/figure_definitions.h"

// The resource lives in a static library: make sure the linker keeps it.
static void load_help_resource() { Q_INIT_RESOURCE(help); }

namespace {

// The figures' definitions as HTML: the words before them, a list of the
// figures, how breakdowns group the lots, and the projection of a pen.
QString definitions_html() {
  // Each core text is HTML-escaped, so a "<" or "&" in a label shows as written instead of
  // breaking the markup.
  QString html = QStringLiteral("<p>%1</p>\n<dl>\n").arg(text_of(closeout::definitions_introduction()).toHtmlEscaped());
  for (const closeout::FigureDefinition& definition : closeout::figure_definitions()) {
    html += QStringLiteral("<dt><b>%1</b></dt><dd>%2</dd>\n")
                .arg(text_of(definition.label).toHtmlEscaped(), text_of(definition.words).toHtmlEscaped());
  }
  html += QStringLiteral("</dl>\n<p>%1</p>\n").arg(text_of(closeout::definitions_of_groups()).toHtmlEscaped());
  html += QStringLiteral("<p>%1</p>\n<dl>\n").arg(text_of(closeout::definitions_of_projection()).toHtmlEscaped());
  for (const closeout::FigureDefinition& definition : closeout::projected_definitions()) {
    html += QStringLiteral("<dt><b>%1</b></dt><dd>%2</dd>\n")
                .arg(text_of(definition.label).toHtmlEscaped(), text_of(definition.words).toHtmlEscaped());
  }
  return html + QStringLiteral("</dl>\n");
}

QString guide_html() {
  load_help_resource();
  QFile file(QStringLiteral(":/help/users_guide.html"));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("<p>The user's guide is missing from this build.</p>");
  // Every copy of the marker is replaced; a guide without the marker simply shows no definitions.
  return QString::fromUtf8(file.readAll())
      .replace(QStringLiteral("<!--figure definitions-->"), definitions_html());
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QStringLiteral("Yardkeep Closeout History - Help"));
  browser_->setObjectName(QStringLiteral("guide"));
  browser_->setHtml(guide_html());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  // Escape calls close, which only hides the window, since delete-on-close is not set.
  new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

  QSize size(760, 720);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The size is capped at 90% of the free area: 1024x600 gives 921x540, so the window opens at
    // 760x540.
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  resize(size);
}

void HelpWindow::show_section(const QString& section) {
  browser_->scrollToAnchor(section.isEmpty() ? QStringLiteral("contents") : section);
}

HelpWindow* show_help(const QString& section) {
  // Closing only hides it: the next Help shows the same window again.
  static QPointer<HelpWindow> window;
  // The guarded pointer turns null if the window is ever destroyed, and then a fresh one is built.
  if (!window) {
    window = new HelpWindow;
    window->setAttribute(Qt::WA_QuitOnClose, false);
  }
  window->show();
  window->raise();
  window->activateWindow();
  window->show_section(section);
  return window;
}
