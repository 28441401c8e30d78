#pragma once
// The seed corpus of the fuzz targets, made with our own record writer: for
// each target a handful of inputs that reach its main paths and its hostile
// corners (partial records, NaN and infinite figures, currency at the 64-bit
// limits, texts with NUL and bytes 0x80-0xFF, a directory in place of a file).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace closeout::fuzz_corpus {

using Seed = std::vector<std::uint8_t>;
// Seeds by name, for one target.
using Seeds = std::map<std::string, Seed>;

Seeds lot_record_seeds();
Seeds facility_record_seeds();
Seeds ration_record_seeds();
Seeds feed_record_seeds();
Seeds treatment_record_seeds();
Seeds market_record_seeds();
Seeds operator_record_seeds();
Seeds directory_list_seeds();
Seeds compile_run_seeds();

// Every target's seeds, by target name (the fuzz target without "_fuzzer").
std::map<std::string, Seeds> seed_corpus();

}  // namespace closeout::fuzz_corpus
