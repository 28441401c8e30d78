/*
 * Lays out a Report as plain text lines at fixed character columns: each item is turned to text by
 * item_text and padded out to its column, and render_text joins the lines.
 */
#include "report/text_renderer.h"

#include "records/text.h"

namespace closeout {
namespace {

void trim_right(std::string* line) {
  // A line of only spaces gives npos and is emptied.
  std::size_t end = line->find_last_not_of(' ');
  line->erase(end == std::string::npos ? 0 : end + 1);
}

}  // namespace

std::vector<std::string> render_text_lines(const Report& report, char decimal_separator) {
  std::vector<std::string> lines;
  for (const ReportLine& report_line : report.lines) {
    std::string line;
    std::size_t width = 0;  // characters on the line so far
    for (const ReportItem& item : report_line.items) {
      if (item.column > 0) {
        const std::size_t before = static_cast<std::size_t>(item.column) - 1;
        // If the line is already past the column, say width 12 for column 10, the line so far is
        // emitted and the item starts at column 10 of a fresh line.
        if (width > before) {
          trim_right(&line);
          lines.push_back(line);
          line.clear();
          width = 0;
        }
        line.append(before - width, ' ');
        width = before;
      }
      std::string text = item_text(item, decimal_separator);
      for (char& c : text) {
        // Bytes below 0x20, such as tab or newline, become spaces, keeping one output line and the
        // width count in step.
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';  // a stored control byte must not break the line
      }
      line += text;
      // Width counts UTF-8 characters, not bytes, so columns line up for multi-byte text.
      width += utf8_length(text);
    }
    trim_right(&line);
    lines.push_back(line);
  }
  return lines;
}

std::string render_text(const Report& report, char decimal_separator) {
  std::string out;
  for (const std::string& line : render_text_lines(report, decimal_separator)) {
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace closeout
