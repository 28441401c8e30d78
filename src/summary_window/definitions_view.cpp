/*
 * Shows closeout::definitions_text() read-only in a fixed-width font, without wrapping. The window
 * starts 84 zero characters wide and 640 pixels tall.
 */
#include "summary_window/definitions_view.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "report/figure_definitions.h"

DefinitionsView::DefinitionsView(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("definitionsView"));
  setWindowTitle(QStringLiteral("Definitions"));
  auto* text = new QPlainTextEdit(this);
  text->setObjectName(QStringLiteral("definitions"));
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text->setPlainText(QString::fromStdString(closeout::definitions_text()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text);
  const QFontMetrics metrics(text->font());
  resize(metrics.horizontalAdvance(QString(84, u'0')), 640);
}
