#include "summary_window/report_printing.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "dialogs/utf8_text.h"
#include "report/table_text.h"
#include "summary_window/report_font.h"

namespace {

constexpr double kLargestPoints = 10;
// Smaller than this, a line is shrunk no further: a wide table is cut instead.
constexpr double kSmallestPoints = 7;
// The size of a table cut into pieces of columns.
constexpr double kCutPoints = 8;
constexpr double kStepPoints = 0.25;
constexpr double kMarginMillimetres = 12.7;
constexpr int kFooterLines = 2;  // an empty line, then the page's number

qsizetype widest(const QStringList& lines) {
  qsizetype columns = 0;
  for (const QString& line : lines) columns = std::max(columns, line.size());
  return columns;
}

// The plain lines of a printout: its headings and its blocks of lines.
QStringList plain_lines(const Printout& printout) {
  QStringList lines = printout.heading;
  lines << printout.running_heading;
  for (const PrintoutBlock& block : printout.body) lines << block.lines;
  return lines;
}

// Columns of a table as its text has them (table_text.h).
std::size_t heading_width(const closeout::AnalysisTable& table, std::size_t column) {
  const std::string& heading = table.header()[column];
  if (!table.wrap_header()) return closeout::AnalysisTable::display_width(heading);
  std::size_t longest = 0;
  std::size_t begin = 0;
  while (begin <= heading.size()) {
    std::size_t end = heading.find(' ', begin);
    if (end == std::string::npos) end = heading.size();
    longest = std::max(longest, closeout::AnalysisTable::display_width(std::string_view(heading).substr(begin, end - begin)));
    begin = end + 1;
  }
  return longest;
}

std::vector<std::size_t> column_widths(const closeout::AnalysisTable& table) {
  std::vector<std::size_t> widths(table.columns());
  for (std::size_t c = 0; c < table.columns(); ++c) widths[c] = std::max(heading_width(table, c), table.widest(c));
  return widths;
}

std::size_t width_of(const std::vector<std::size_t>& widths, const std::vector<std::size_t>& columns) {
  std::size_t width = 0;
  for (std::size_t c : columns) width += widths[c] + 2;
  return width == 0 ? 0 : width - 2;
}

// The columns of each piece: the key columns (the texts before the figures,
// or the first alone when they would take more than half the room), then as
// many further columns as fit in `room` characters, at least one.
std::vector<std::vector<std::size_t>> column_pieces(const closeout::AnalysisTable& table, std::size_t room) {
  const std::vector<std::size_t> widths = column_widths(table);
  std::vector<std::size_t> keys;
  for (std::size_t c = 0; c < std::max<std::size_t>(1, table.text_columns()) && c < table.columns(); ++c) keys.push_back(c);
  if (keys.size() > 1 && width_of(widths, keys) > room / 2) keys.resize(1);
  std::vector<std::vector<std::size_t>> pieces;
  std::vector<std::size_t> piece = keys;
  for (std::size_t c = keys.size(); c < table.columns(); ++c) {
    piece.push_back(c);
    if (piece.size() > keys.size() + 1 && width_of(widths, piece) > room) {
      piece.pop_back();
      pieces.push_back(piece);
      piece = keys;
      piece.push_back(c);
    }
  }
  if (piece.size() > keys.size() || pieces.empty()) pieces.push_back(piece);
  return pieces;
}

// A table's lines as the text output has them: its heading lines, its rows.
struct TableText {
  QStringList heading;
  QStringList rows;
};

TableText table_text(const closeout::AnalysisTable& table, const std::vector<std::size_t>& columns) {
  std::vector<std::string> header;
  for (std::size_t c : columns) header.push_back(table.header()[c]);
  closeout::AnalysisTable piece(header, std::min(table.text_columns(), columns.size()), table.wrap_header());
  for (std::size_t r = 0; r < table.rows(); ++r) {
    for (std::size_t c : columns) piece.add_cell(table.cell(r, c), c >= table.text_columns());
  }
  const std::vector<std::string> lines = closeout::table_text_lines(piece);
  TableText text;
  const std::size_t heading_lines = lines.size() - piece.rows();
  for (std::size_t i = 0; i < lines.size(); ++i) (i < heading_lines ? text.heading : text.rows) << text_of(lines[i]);
  return text;
}

// Characters of the printout that the font must have in one width: its
// plain lines and the first rows of its tables.
QStringList font_sample(const Printout& printout) {
  QStringList sample = plain_lines(printout);
  for (const PrintoutBlock& block : printout.body) {
    if (!block.table) continue;
    for (const std::string& heading : block.table->header()) sample << QString::fromStdString(heading);
    for (std::size_t r = 0; r < std::min<std::size_t>(block.table->rows(), 200); ++r) {
      QString row;
      block.table->for_each_cell(r, [&](std::size_t, std::string_view cell) { row += text_of(cell); });
      sample << row;
    }
  }
  return sample;
}

// The page as characters of the font at `points`.
struct Grid {
  QFont font;
  double column_width = 1;
  double line_height = 1;
  int columns = 1;
  int lines = 1;
};

Grid grid_at(QFont font, double points, const QPagedPaintDevice* device) {
  font.setPointSizeF(points);
  const QFontMetricsF metrics(font, const_cast<QPagedPaintDevice*>(device));
  Grid grid;
  grid.font = font;
  grid.column_width = metrics.horizontalAdvance(u'0');
  grid.line_height = metrics.lineSpacing();
  grid.columns = std::max(1, static_cast<int>(device->width() / grid.column_width));
  grid.lines = std::max(1, static_cast<int>(device->height() / grid.line_height));
  return grid;
}

// The largest size down to `smallest` at which `columns` characters fit a
// line; the smallest when none does.
Grid fitting_grid(const QFont& font, qsizetype columns, double smallest, const QPagedPaintDevice* device) {
  for (double points = kLargestPoints; points > smallest; points -= kStepPoints) {
    Grid grid = grid_at(font, points, device);
    if (grid.columns >= columns) return grid;
  }
  return grid_at(font, smallest, device);
}

qsizetype widest_table(const Printout& printout) {
  qsizetype columns = 0;
  for (const PrintoutBlock& block : printout.body) {
    if (!block.table) continue;
    std::vector<std::size_t> all(block.table->columns());
    for (std::size_t c = 0; c < all.size(); ++c) all[c] = c;
    columns = std::max(columns, static_cast<qsizetype>(width_of(column_widths(*block.table), all)));
  }
  return columns;
}

// Fills pages line by line: the heading on the first, the running heading
// on the others, room kept for the footer.
class PageFiller {
 public:
  PageFiller(const Printout& printout, int lines_per_page)
      : printout_(printout), lines_per_page_(std::max(lines_per_page - kFooterLines, 4)) {
    new_page();
  }
  int room() const { return lines_per_page_ - static_cast<int>(pages_.back().size()); }
  bool at_top() const { return pages_.back().size() == top_lines_; }
  void add(const QString& line) {
    if (room() <= 0) new_page();
    pages_.back() << line;
  }
  void new_page() {
    QStringList page = pages_.empty() ? printout_.heading : QStringList{printout_.running_heading};
    page << QString();
    top_lines_ = page.size();
    pages_.push_back(page);
  }
  // Room on a page that holds nothing but its heading.
  int room_of_new_page() const { return lines_per_page_ - 2; }
  std::vector<QStringList> take() { return std::move(pages_); }

 private:
  const Printout& printout_;
  int lines_per_page_;
  qsizetype top_lines_ = 0;
  std::vector<QStringList> pages_;
};

// A piece of a table: its heading starts on the page it begins on, and again
// on every page it goes on to. A piece carried over starts a page of its own
// when it would fit there whole but not here; the first follows its title.
void add_table_piece(const TableText& piece, bool carried_over, PageFiller* pages) {
  const int height = static_cast<int>(piece.heading.size() + piece.rows.size());
  if (carried_over && !pages->at_top() && height > pages->room() && height <= pages->room_of_new_page()) {
    pages->new_page();
  }
  if (pages->room() < piece.heading.size() + 1) pages->new_page();
  for (const QString& line : piece.heading) pages->add(line);
  for (const QString& row : piece.rows) {
    if (pages->room() <= 0) {
      pages->new_page();
      for (const QString& line : piece.heading) pages->add(line);
    }
    pages->add(row);
  }
}

QString footer(const Printout& printout, int page, int pages, int columns) {
  const QString number = QStringLiteral("Page %1 of %2").arg(page).arg(pages);
  const qsizetype gap = std::max<qsizetype>(2, columns - printout.name.size() - number.size());
  return printout.name + QString(gap, u' ') + number;
}

}  // namespace

QPageSize local_paper() {
  return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

void suit_paper(const Printout& printout, QPagedPaintDevice* device) {
  QMarginsF margins = device->pageLayout().margins(QPageLayout::Millimeter);
  margins = QMarginsF(std::max(margins.left(), kMarginMillimetres), std::max(margins.top(), kMarginMillimetres),
                      std::max(margins.right(), kMarginMillimetres), std::max(margins.bottom(), kMarginMillimetres));
  device->setPageMargins(margins, QPageLayout::Millimeter);
  device->setPageOrientation(QPageLayout::Portrait);
  if (printout.picture) {
    device->setPageOrientation(QPageLayout::Landscape);
    return;
  }
  const QFont font = report_font(font_sample(printout));
  const qsizetype columns = std::max(widest(plain_lines(printout)), widest_table(printout));
  if (grid_at(font, kCutPoints, device).columns < columns) device->setPageOrientation(QPageLayout::Landscape);
}

PrintedPages lay_out_pages(const Printout& printout, QPagedPaintDevice* device) {
  const QFont font = report_font(font_sample(printout));
  const qsizetype plain = widest(plain_lines(printout));
  const qsizetype tables = widest_table(printout);
  Grid grid = fitting_grid(font, std::max(plain, tables), kSmallestPoints, device);
  const bool cut = grid.columns < tables;
  if (cut) grid = fitting_grid(font, plain, std::min(kCutPoints, grid.font.pointSizeF()), device);

  PageFiller pages(printout, grid.lines);
  if (printout.picture) return {grid.font, pages.take()};
  for (const PrintoutBlock& block : printout.body) {
    for (const QString& line : block.lines) pages.add(line);
    if (!block.table) continue;
    std::vector<std::vector<std::size_t>> pieces;
    if (cut) {
      pieces = column_pieces(*block.table, static_cast<std::size_t>(grid.columns));
    } else {
      pieces.emplace_back(block.table->columns());
      for (std::size_t c = 0; c < block.table->columns(); ++c) pieces[0][c] = c;
    }
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      if (p > 0 && !pages.at_top()) pages.add(QString());
      add_table_piece(table_text(*block.table, pieces[p]), p > 0, &pages);
    }
  }
  return {grid.font, pages.take()};
}

int page_count(const Printout& printout, QPagedPaintDevice* device) {
  return static_cast<int>(lay_out_pages(printout, device).pages.size());
}

void print_printout(const Printout& printout, QPagedPaintDevice* device, int first, int last) {
  const PrintedPages laid_out = lay_out_pages(printout, device);
  const int pages = static_cast<int>(laid_out.pages.size());
  if (first < 1) first = 1;
  if (last < 1 || last > pages) last = pages;
  QPainter painter;
  if (!painter.begin(device)) return;
  painter.setFont(laid_out.font);
  const QFontMetricsF metrics(laid_out.font, device);
  const double line_height = metrics.lineSpacing();
  const int columns = std::max(1, static_cast<int>(device->width() / metrics.horizontalAdvance(u'0')));
  for (int page = first; page <= last; ++page) {
    if (page > first) device->newPage();
    double y = metrics.ascent();
    for (const QString& line : laid_out.pages[static_cast<std::size_t>(page - 1)]) {
      painter.drawText(QPointF(0, y), line);
      y += line_height;
    }
    if (printout.picture && page == 1) {
      const double top = y;
      const double bottom = device->height() - kFooterLines * line_height;
      painter.save();
      printout.picture(&painter, QRectF(0, top, device->width(), std::max(0.0, bottom - top)));
      painter.restore();
      painter.setFont(laid_out.font);
    }
    painter.drawText(QPointF(0, device->height() - metrics.descent()), footer(printout, page, pages, columns));
  }
  painter.end();
}
