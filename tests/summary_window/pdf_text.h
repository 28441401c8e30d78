#pragma once
// The text of a PDF file as pdftotext (poppler-utils) reads it, and its page count.

#include <QProcess>
#include <QRegularExpression>
#include <QString>

inline QString run_poppler(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdf_text(const QString& path) {
  return run_poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

inline int pdf_pages(const QString& path) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(run_poppler(QStringLiteral("pdfinfo"), {path}));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// "612 x 792" (points) for a Letter page, "595 x 842" for A4.
inline QString pdf_page_size(const QString& path) {
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+ x [\d.]+))"))
                                            .match(run_poppler(QStringLiteral("pdfinfo"), {path}));
  return match.hasMatch() ? match.captured(1) : QString();
}

// True when every non-empty line of the report appears in the text, its
// words in order (the PDF's spacing between columns may differ).
inline bool holds_every_line(const QString& text, const QStringList& lines, QString* missing) {
  const QString flat = text.simplified();
  for (const QString& line : lines) {
    if (line.trimmed().isEmpty()) continue;
    if (!flat.contains(line.simplified())) {
      *missing = line;
      return false;
    }
  }
  return true;
}

// The text of one page (from 1).
inline QString pdf_page_text(const QString& path, int page) {
  const QString number = QString::number(page);
  return run_poppler(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"), number, path,
                      QStringLiteral("-")});
}
