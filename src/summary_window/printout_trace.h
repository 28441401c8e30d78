#pragma once
// What makes a printout or a saved copy traceable: when it was made, which
// directories were read and which were not, and what the run said about its
// years ("Only 2019 is read: ..."). It goes below the report's heading on
// paper, in PDFs, pictures and CSV files from the window; the window itself
// shows the heading as the report has it.

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <string>

#include "compile/compile_result.h"

// "2024-05-01 14:32".
QString made_text(const QDateTime& made);

// The trace as one paragraph.
QString trace_text(const closeout::CompileResult& run, const QDateTime& made);

// The trace as lines under the report's heading, lined up with it.
QStringList trace_lines(const closeout::CompileResult& run, const QDateTime& made);

// A CSV of this run (report/csv_renderer.h) with the trace's rows after its
// heading rows: "Made:", a "Directory read:" or "Directory not read:" row
// for each directory, a "Note:" for each year warning.
QByteArray csv_with_trace(const std::string& csv, const closeout::CompileResult& run, const QDateTime& made);
