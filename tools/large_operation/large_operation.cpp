/*
 * Describes the generated yards as YardShape values and writes them out. large_operation_shapes
 * builds DEREZEZ plus kFurtherYards numbered yards. It sets their sizes by formulas of the yard
 * number, then applies per-index overrides that each switch on one quirk, and finally gives every
 * shape a seed from the run seed and its index. write_large_operation writes the yards in order,
 * reports each one's counts, and then saves the directory list and the operator record into
 * DEREZEZ. many_yards_shapes builds a separate, wider set of yards from a count.
 */
#include "tools/large_operation/large_operation.h"

#include <stdexcept>

#include "records/directory_list.h"
#include "tools/record_writer/record_writer.h"
#include "tools/large_operation/yard_writer.h"

namespace closeout::large_operation {
namespace {

constexpr int kFurtherYards = 16;

// Pads to two digits: 7 gives "07" and 12 gives "12".
std::string yard_number(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::vector<YardShape> large_operation_shapes(std::uint64_t seed, FeedOrder order) {
  std::vector<YardShape> shapes(1 + kFurtherYards);
  YardShape& home = shapes[0];
  home.folder = "DEREZEZ";
  home.lots_per_year = 800;
  home.wet_distillers = true;
  home.odd_amount_chance = 0.002;
  home.blank_name_chance = 0.0005;

  // Sizes and quirks of the further yards, so that every path of the run is
  // taken on a large scale.
  for (int n = 1; n <= kFurtherYards; ++n) {
    YardShape& yard = shapes[static_cast<std::size_t>(n)];
    yard.folder = "YARD" + yard_number(n);
    // Yard n gets the letter 'A'+n, so YARD01 is 'B' and YARD16 is 'Q'.
    yard.lot_prefix = std::string(1, static_cast<char>('A' + n));
    // Parsed as (n%5)*2, giving even first years from 2004 to 2012: yard 3 starts in 2010 and yard
    // 5 in 2004.
    yard.first_year = 2004 + n % 5 * 2;
    // Ranges from 20 to 109 lots: yard 1 gets 57 and yard 2 gets 94.
    yard.lots_per_year = 20 + (n * 37) % 90;
    yard.wet_distillers = n % 2 == 0;
    yard.odd_amount_chance = n % 3 == 0 ? 0.01 : 0.0;
  }
  // These run after the loop, so they replace the formula values. The index equals the yard
  // number, so shapes[2] is YARD02.
  shapes[2].feeding_interval_days = 1;  // fed every day
  shapes[2].lots_per_year = 12;
  shapes[3].capitalised_rations = true;
  shapes[4].no_ration_file = true;
  shapes[5].no_treatment_files = true;
  shapes[6].pens_as_lot_names = true;
  shapes[6].lots_per_year = 50;
  shapes[7].nothing_closed = true;
  shapes[8].cut_short = true;
  shapes[9].folder = "Yard09";
  shapes[9].windows_names = true;
  shapes[10].blank_name_chance = 0.02;
  shapes[11].feeding_interval_days = 14;
  shapes[12].lots_per_year = 300;
  shapes[13].first_year = 2021;
  shapes[13].lots_per_year = 5;
  shapes[14].feeding_interval_days = 3;

  for (std::size_t i = 0; i < shapes.size(); ++i) {
    // For example, seed 20040101 gives DEREZEZ 20040101000 and YARD05 20040101005. Seeds stay
    // distinct while there are fewer than 1000 shapes.
    shapes[i].seed = seed * 1000 + i;
    shapes[i].feed_in_random_lot_order = order == FeedOrder::random_lots;
  }
  return shapes;
}

std::vector<YardShape> many_yards_shapes(int yards, std::uint64_t seed) {
  std::vector<YardShape> shapes(1 + static_cast<std::size_t>(yards));
  shapes[0].folder = "DEREZEZ";
  shapes[0].lots_per_year = 10;
  shapes[0].first_year = 2019;
  for (int n = 1; n <= yards; ++n) {
    YardShape& yard = shapes[static_cast<std::size_t>(n)];
    // Three digits: n=7 gives "0"+"07", i.e. YARD007, while n=123 gives YARD123.
    yard.folder = "YARD" + std::string(n < 100 ? "0" : "") + yard_number(n);
    // The letters wrap: n=25 gives 'Z' and n=26 gives 'A' again.
    yard.lot_prefix = std::string(1, static_cast<char>('A' + n % 26));
    yard.first_year = 2019;
    yard.lots_per_year = 10 + (n * 37) % 40;
    yard.wet_distillers = n % 2 == 0;
    yard.feeding_interval_days = 3 + n % 5;
  }
  // The middle yard, e.g. YARD020 when yards is 40. With fewer than 2 yards, index 0 is DEREZEZ
  // itself.
  shapes[static_cast<std::size_t>(yards / 2)].lots_per_year = 500;
  for (std::size_t i = 0; i < shapes.size(); ++i) shapes[i].seed = seed * 1000 + i;
  return shapes;
}

std::vector<std::string> further_directory_texts() {
  std::vector<std::string> texts;
  for (int n = 1; n <= kFurtherYards; ++n) texts.push_back("C:\\YARD" + yard_number(n));
  return texts;
}

void write_large_operation(const std::filesystem::path& drive, std::uint64_t seed,
                           const std::function<void(const YardShape&, const YardCounts&)>& written,
                           FeedOrder order) {
  const std::vector<YardShape> shapes = large_operation_shapes(seed, order);
  // DEREZEZ is written first, and the callback runs right after each yard finishes.
  for (const YardShape& shape : shapes) written(shape, write_yard(drive, shape));

  DirectoryBoxes boxes;
  const std::vector<std::string> texts = further_directory_texts();
  // Box i gets the text for YARD(i+1). texts holds kFurtherYards entries, so there must be no more
  // boxes than that.
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i] = texts[i];
  const std::filesystem::path home = drive / shapes[0].folder;
  const Status saved = save_directory_list(home / kDirectoryListFileName, boxes);
  // A failed save becomes an exception, the same way the record writes report failure.
  if (!saved.ok()) throw std::runtime_error(saved.message());
  record_writer::write_records(home / kOperatorFileName,
                              std::vector<OperatorRecord>{{"High Plains Cattle Co.", "County Road 14", "6205550199",
                                                           "Scott City", "Kansas 67871"}});
}

}  // namespace closeout::large_operation
