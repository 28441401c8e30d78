#pragma once
// The text of a PDF file as pdftotext (poppler-utils) reads it, and its page count;
// where that cannot be done, why.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTest>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

inline bool running_under_wine() {
#ifdef Q_OS_WIN
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
  return false;
#endif
}

// Why the PDFs a test writes cannot be read back here, or nullptr.
inline const char* pdf_reading_unavailable() {
  if (running_under_wine()) {
    return "under Wine poppler's pdftotext and pdfinfo are Linux programs, which a Windows program "
           "cannot run and read the output of";
  }
  return nullptr;
}

// In a test function: skips, saying why, where the PDFs cannot be read back.
#define SKIP_WHERE_PDFS_CANNOT_BE_READ()                                 \
  do {                                                                   \
    if (const char* why = pdf_reading_unavailable()) QSKIP(why);         \
  } while (false)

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
