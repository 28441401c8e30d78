#pragma once
// What the window's CSV files hold beyond the command line's: after the
// heading rows, when the file was made and each directory read or not read.

#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "compile/compile_result.h"
#include "report/csv_renderer.h"

// `saved` with its "Made:" row's time, which must lie between `before` and
// `after`, taken out as "Made:,<time>"; "" when the row is missing.
inline QString without_made_time(const QString& saved, const QDateTime& before, const QDateTime& after) {
  static const QRegularExpression made(QStringLiteral("Made:,(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d)\r\n"));
  const QRegularExpressionMatch match = made.match(saved);
  if (!match.hasMatch()) return {};
  const QString time = match.captured(1);
  const QString format = QStringLiteral("yyyy-MM-dd HH:mm");
  if (time < before.toString(format) || time > after.toString(format)) return {};
  QString out = saved;
  return out.replace(match.capturedStart(1), match.capturedLength(1), QStringLiteral("<time>"));
}

// The command line's CSV with `rows` (each "label,value") after its heading
// rows and the made time as "<time>".
inline QString traced_csv(const std::string& plain, const closeout::CompileResult& run, const QStringList& rows) {
  const QString heading = QString::fromStdString(closeout::csv_heading_rows(run));
  QString out = QString::fromStdString(plain);
  QString inserted = QStringLiteral("Made:,<time>\r\n");
  for (const QString& row : rows) inserted += row + QStringLiteral("\r\n");
  return out.insert(heading.size(), inserted);
}
