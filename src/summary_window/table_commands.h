#pragma once
// What the Breakdown and Lots tables offer beyond showing: Ctrl+C copies
// the cells selected as tab-separated text with their headings (it pastes
// into a spreadsheet), and a right-click menu holds Copy and Save as CSV.

#include <QString>
#include <functional>

class QTableView;

// The cells selected, row by row in the order shown: a line of the column
// headings first and, where the table shows row headings, the row's heading
// before its cells (`corner` above them). Cells of the rows and columns
// spanned that are not selected are left empty.
QString selected_cells_as_text(const QTableView& table, const QString& corner = {});

// Gives `table` its Copy command (Ctrl+C) and right-click menu; `save` is
// what "Save as CSV..." there does, `corner` the text above the row headings.
void add_table_commands(QTableView* table, std::function<QString()> corner, std::function<void()> save);
