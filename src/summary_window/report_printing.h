#pragma once
// What "Print", the preview and "Save as PDF" put on paper: text lines in a
// fixed-pitch font, printed as text (not as a picture of a window), or a
// chart under the heading. The font is made small enough for the widest
// line to fit the page, down to a size still easy to read; a table wider
// than that is cut into pieces of columns, each with the table's key
// columns and headings, printed one after the other. No line is ever cut.
// The first page starts with the heading, every further page with a running
// heading, and every page ends in the document's name and "Page n of m".

#include <QFont>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;

namespace closeout {
class AnalysisTable;
}

struct PrintoutBlock {
  QStringList lines;                                     // plain lines, or
  std::shared_ptr<const closeout::AnalysisTable> table;  // a table (its title goes in a block before it)
};

struct Printout {
  QString name;             // the document's name, at the foot of every page
  QStringList heading;      // the first page's top lines
  QString running_heading;  // the top line of every further page
  std::vector<PrintoutBlock> body;
  // Draws a picture into the rest of the first page (a printout of one
  // page), or null.
  std::function<void(QPainter*, const QRectF&)> picture;
};

// The paper of the user's country: Letter in the United States, A4 elsewhere.
QPageSize local_paper();

// Margins of at least half an inch, and landscape when the printout's
// widest line fits the paper only so (or when it is a picture).
void suit_paper(const Printout& printout, QPagedPaintDevice* device);

// The pages of the printout on the device as it is set up.
int page_count(const Printout& printout, QPagedPaintDevice* device);

// Prints pages `first` to `last` (from 1; 0 and 0 for all). The caller
// checks the device for failures (QPrinter::printerState, the file behind a
// QPdfWriter).
void print_printout(const Printout& printout, QPagedPaintDevice* device, int first = 0, int last = 0);

// The lines of a text printout page by page, as printed, and the font.
struct PrintedPages {
  QFont font;
  std::vector<QStringList> pages;
};
PrintedPages lay_out_pages(const Printout& printout, QPagedPaintDevice* device);
