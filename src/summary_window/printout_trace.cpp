#include "summary_window/printout_trace.h"

#include "compile/directory_visit.h"
#include "records/text.h"
#include "report/csv_renderer.h"
#include "report/word_wrap.h"

namespace {

// The report's heading starts at column 15 and its rule ends at column 92.
constexpr int kHeadingIndent = 14;
constexpr int kHeadingWidth = 78;

// Directory texts come from a file: shown on one line whatever they hold.
QString text_of(const std::string& text) { return QString::fromStdString(closeout::utf8_for_display(text)); }

}  // namespace

QString made_text(const QDateTime& made) { return made.toString(QStringLiteral("yyyy-MM-dd HH:mm")); }

QString trace_text(const closeout::CompileResult& run, const QDateTime& made) {
  QStringList read;
  QStringList not_read;
  for (const closeout::DirectoryVisit& visit : run.directories) {
    if (visit.read) read << text_of(visit.text);
    else not_read << text_of(closeout::not_read_detail(visit));
  }
  QString text = QStringLiteral("Made %1. Read: %2. Not read: %3.")
                     .arg(made_text(made), read.isEmpty() ? QStringLiteral("none") : read.join(QStringLiteral(", ")),
                          not_read.isEmpty() ? QStringLiteral("none") : not_read.join(QStringLiteral(", ")));
  for (const std::string& warning : run.year_warnings) {
    text += u' ' + text_of(warning);
    if (!text.endsWith(u'.')) text += u'.';
  }
  return text;
}

QStringList trace_lines(const closeout::CompileResult& run, const QDateTime& made) {
  const QString margin(kHeadingIndent, u' ');
  QStringList lines;
  for (const std::string& line : closeout::wrapped_words(trace_text(run, made).toStdString(), kHeadingWidth)) {
    lines << margin + QString::fromStdString(line);
  }
  return lines;
}

QByteArray csv_with_trace(const std::string& csv, const closeout::CompileResult& run, const QDateTime& made) {
  std::string rows = closeout::csv_row({"Made:", made_text(made).toStdString()});
  for (const closeout::DirectoryVisit& visit : run.directories) {
    rows += closeout::csv_row({visit.read ? "Directory read:" : "Directory not read:",
                               closeout::utf8_for_display(visit.read ? visit.text : closeout::not_read_detail(visit))});
  }
  for (const std::string& warning : run.year_warnings) rows += closeout::csv_row({"Note:", warning});
  const std::string heading = closeout::csv_heading_rows(run);
  // Every CSV of a run starts with its heading rows; were it otherwise, the
  // trace would still be there, at the end.
  const std::size_t at = csv.compare(0, heading.size(), heading) == 0 ? heading.size() : csv.size();
  return QByteArray::fromStdString(csv.substr(0, at) + rows + csv.substr(at));
}
