// closeout-fuzz-corpus FOLDER: writes the seed corpus of every fuzz target
// into FOLDER/<target>/, replacing what was there.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/record_writer/record_writer.h"
#include "fuzz/corpus/seed_corpus.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: closeout-fuzz-corpus FOLDER\n");
    return 2;
  }
  try {
    const std::filesystem::path folder(argv[1]);
    std::filesystem::remove_all(folder);
    for (const auto& [target, seeds] : closeout::fuzz_corpus::seed_corpus()) {
      std::filesystem::create_directories(folder / target);
      for (const auto& [name, bytes] : seeds) closeout::record_writer::write_bytes(folder / target / name, bytes);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "closeout-fuzz-corpus: %s\n", e.what());
    return 1;
  }
  return 0;
}
