#pragma once
// The printouts of the summary window and its views: the report's heading
// and the trace (summary_window/printout_trace.h) on the first page, a
// running heading that names the document, the operator and the years on
// the others.

#include <QDateTime>
#include <QStringList>
#include <functional>

#include "compile/compile_result.h"
#include "compile/group_key.h"
#include "summary_window/report_printing.h"

// The report as the window shows it (`report_lines`), the trace under its heading.
Printout report_printout(const closeout::CompileResult& run, const QStringList& report_lines, char decimal_separator,
                         const QDateTime& made);

// The breakdown by `key`, or the run's lot list when `key` is empty, as the
// command line prints it, the trace under its heading.
Printout analysis_printout(const closeout::CompileResult& run, std::optional<closeout::GroupKey> key,
                           const QString& name, char decimal_separator, const QDateTime& made);

// The heading and the trace, then a picture filling the rest of the page.
Printout picture_printout(const closeout::CompileResult& run, const QString& name, char decimal_separator,
                          const QDateTime& made, std::function<void(QPainter*, const QRectF&)> picture);
