/*
 * Checks render_text_lines and render_text. Each item of a report line is placed at its 1-based
 * column, and the item moves to a new line when the cursor is already past that column. Line ends
 * are trimmed, lines are joined with newlines, and columns are counted in characters.
 */
#include "report/text_renderer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace closeout {
namespace {

// Builds a plain text item. The column is 1-based, so column 15 means 14 spaces before the item.
ReportItem at(int column, std::string text) {
  ReportItem item;
  item.column = column;
  item.text = std::move(text);
  return item;
}

using Lines = std::vector<std::string>;

TEST(TextRendererTest, ItemsGoToTheirColumns) {
  Report report{{ReportLine{{at(15, "Head In:"), at(30, "250"), at(45, "Purchase $/Head:")}}}};
  EXPECT_EQ(render_text_lines(report),
            Lines{std::string(14, ' ') + "Head In:" + std::string(7, ' ') + "250" + std::string(12, ' ') +
                  "Purchase $/Head:"});
}

TEST(TextRendererTest, AnItemPastItsColumnStartsANewLine) {
  // "Lot/Cattle origin" typed long: the item at 80 moves to column 80 of the next line.
  Report report{{ReportLine{{at(50, std::string(35, 'x')), at(80, "Open Lot")}}}};
  // 35 characters starting at column 50 end at 84, which is past column 80.
  EXPECT_EQ(render_text_lines(report),
            (Lines{std::string(49, ' ') + std::string(35, 'x'), std::string(79, ' ') + "Open Lot"}));
}

TEST(TextRendererTest, ExactlyAtTheColumnStaysOnTheLine) {
  // After abcd the cursor is at column 5, so e fits. After e it is at 6, past f's column, so f
  // goes to a new line.
  Report report{{ReportLine{{at(1, "abcd"), at(5, "e"), at(5, "f")}}}};
  EXPECT_EQ(render_text_lines(report), (Lines{"abcde", "    f"}));
}

TEST(TextRendererTest, AnEmptyItemStillMovesToItsColumn) {
  // The empty item at column 3 still breaks the line, since the cursor is at 7. Column 0 never
  // forces a break; that item follows straight on.
  Report report{{ReportLine{{at(1, "123456"), at(3, ""), at(0, "x")}}}};
  EXPECT_EQ(render_text_lines(report), (Lines{"123456", "  x"}));
}

TEST(TextRendererTest, LinesAreRightTrimmedAndEmptyLinesKept) {
  Report report{{ReportLine{}, ReportLine{{at(65, "OPERATOR NAME            ")}}, ReportLine{{at(10, "")}}}};
  EXPECT_EQ(render_text_lines(report), (Lines{"", std::string(64, ' ') + "OPERATOR NAME", ""}));
  // render_text ends every line, the last one too, with a newline.
  EXPECT_EQ(render_text(report), "\n" + std::string(64, ' ') + "OPERATOR NAME\n\n");
}

TEST(TextRendererTest, ColumnsCountCharactersNotBytes) {
  Report report{{ReportLine{{at(1, "\xC3\xA9tat"), at(6, "|")}}}};  // "état": 4 characters, 5 bytes
  EXPECT_EQ(render_text_lines(report), Lines{"\xC3\xA9tat |"});
}

TEST(TextRendererTest, FiguresAndValuesUseTheDecimalSeparator) {
  ReportItem figure;
  figure.kind = ReportItem::Kind::figure;
  figure.column = 1;
  figure.figure.value = 83.3333;
  figure.figure.id = FigureId::purchase_per_cwt;  // two decimals
  figure.figure.available = true;
  ReportItem value;
  value.kind = ReportItem::Kind::value;
  value.single_precision = true;
  value.number = 247.5;
  Report report{{ReportLine{{figure, value}}}};
  EXPECT_EQ(render_text_lines(report, ','), Lines{"83,33 247,5"});
  EXPECT_EQ(render_text_lines(report), Lines{"83.33 247.5"});
}

TEST(TextRendererTest, ControlCharactersDoNotBreakTheLayout) {
  Report report{{ReportLine{{at(1, "a\nb\tc")}}}};
  // Newline and tab become spaces, so one item stays on one line.
  EXPECT_EQ(render_text_lines(report), Lines{"a b c"});
}

}  // namespace
}  // namespace closeout
