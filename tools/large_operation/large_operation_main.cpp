// closeout-large-operation FOLDER [--seed N]: writes the large operation into
// FOLDER, the folder that stands for drive C (FOLDER/DEREZEZ is the default
// directory), and prints what each yard holds.

#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/large_operation/large_operation.h"

namespace {

int usage() {
  std::cerr << "usage: closeout-large-operation FOLDER [--seed N]\n"
               "Writes a large feedlot operation into FOLDER/DEREZEZ and FOLDER/YARD01 .. YARD16.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace closeout::large_operation;
  std::uint64_t seed = kDefaultSeed;
  if (argc != 2 && argc != 4) return usage();
  if (argc == 4) {
    const std::string_view option = argv[2];
    const std::string_view value = argv[3];
    const auto parsed = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (option != "--seed" || parsed.ec != std::errc() || parsed.ptr != value.data() + value.size()) return usage();
  }
  try {
    write_large_operation(argv[1], seed, [](const YardShape& shape, const YardCounts& counts) {
      std::cout << shape.folder << ": " << counts.lots << " lots, " << counts.feed_issues << " feed issues, "
                << counts.treatments << " treatments, " << counts.sales << " sales\n";
    });
  } catch (const std::exception& error) {
    std::cerr << "closeout-large-operation: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
