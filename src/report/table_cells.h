#pragma once
// How the breakdown and lot tables write a figure: by the report's pattern,
// "n/a" where not available, an empty cell where absent.

#include "compile/summary_figures.h"
#include "records/number_text.h"
#include "report/analysis_table.h"

namespace closeout {

inline void add_figure_cell(AnalysisTable* table, const Figure& figure, char decimal_separator) {
  table->add_cell_by(
      [&](std::string* cells) {
        if (figure.available) {
          append_fixed_text(cells, figure.value, figure.decimals(), decimal_separator);
        } else if (figure.present) {
          cells->append("n/a", 3);
        }
      },
      static_cast<unsigned char>(decimal_separator) < 0x80);
}

}  // namespace closeout
