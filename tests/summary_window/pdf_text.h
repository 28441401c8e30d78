#pragma once
// The text of a PDF file as pdftotext (poppler-utils) reads it, and its page count.

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// The file as poppler's programs name it: under Wine they are the Linux
// ones and read Linux paths.
inline QString poppler_path(const QString& path) {
  using ToUnix = char*(CDECL*)(LPCWSTR);
  static const auto to_unix =
      reinterpret_cast<ToUnix>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name"));
  if (!to_unix) return path;  // Windows itself
  const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
  char* unix_path = to_unix(native.c_str());
  if (!unix_path) return path;
  const QString result = QString::fromUtf8(unix_path);
  HeapFree(GetProcessHeap(), 0, unix_path);
  return result;
}
#else
inline QString poppler_path(const QString& path) { return path; }
#endif

inline QString run_poppler(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString pdf_text(const QString& path) {
  return run_poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), poppler_path(path), QStringLiteral("-")});
}

inline int pdf_pages(const QString& path) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(run_poppler(QStringLiteral("pdfinfo"), {poppler_path(path)}));
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// "612 x 792" (points) for a Letter page, "595 x 842" for A4.
inline QString pdf_page_size(const QString& path) {
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+ x [\d.]+))"))
                                            .match(run_poppler(QStringLiteral("pdfinfo"), {poppler_path(path)}));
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
