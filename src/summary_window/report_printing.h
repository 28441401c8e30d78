#pragma once
// The report on paper or in a PDF: its text lines in a fixed-pitch font,
// printed as text (not as a picture of the window) on as many pages as it
// takes. The font is made small enough for the widest line to fit the page.

#include <QStringList>

#include <QPageSize>

class QPagedPaintDevice;

// The paper of the user's country: Letter in the United States, A4 elsewhere.
QPageSize local_paper();

// The caller checks the device for failures (QPrinter::printerState, the
// file behind a QPdfWriter): QTextDocument::print reports none.
void print_report_lines(const QStringList& lines, QPagedPaintDevice* device);
