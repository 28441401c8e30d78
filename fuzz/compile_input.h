#pragma once
// The input of the whole-compile fuzz target, and how the seed generator
// writes one: a few bytes that choose each criterion from a list of texts
// (real entries, near misses and nonsense), then the data files of up to
// three directories of drive C, each file one chunk after a separator.
//
//   choice bytes (kChoiceCount) | SEP tag bytes... | SEP tag bytes... | ...
//
// A chunk's tag byte says which file it is: bits 0-3 the file (modulo the
// file names), bits 4-5 the directory (modulo the directories), bit 6 the
// name in upper case as copied from Windows, bit 7 a directory standing
// where the file should be. Missing choice bytes count as 0.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "compile/criteria.h"
#include "support/memory_file_system.h"
#include "records/data_path.h"

namespace closeout::fuzz {

inline constexpr std::size_t kChoiceCount = 14;
inline constexpr std::array<std::uint8_t, 4> kChunkSeparator{0xFE, 'Y', 'K', 0xFF};
// The folder that stands for drive C, and the directories on it.
inline constexpr const char* kDriveFolder = "/fuzz/C";
inline constexpr std::array<const char*, 3> kDirectories{"DEREZEZ", "PEN2", "DEREZEZ/SUB"};
inline constexpr std::array<const char*, 9> kFileNames{"lotfile.ybx", "facfile.ybx", "oxfeed.ybx",
                                                       "feed.ybx",    "veteri.nfv",  "medica.nfv",
                                                       "market.ybx",  "maildata.ybx", "dirfiles.ybx"};

struct DataFileChunk {
  std::size_t directory = 0;  // index into kDirectories
  std::size_t file = 0;       // index into kFileNames
  bool upper_case_name = false;
  bool is_directory = false;
  std::vector<std::uint8_t> bytes;
};

struct CompileInput {
  std::array<std::uint8_t, kChoiceCount> choices{};
  std::vector<DataFileChunk> files;
};

CompileInput parse_compile_input(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> serialize_compile_input(const CompileInput& input);

// The criteria the choice bytes pick.
Criteria criteria_of(const CompileInput& input);
// The drive: every directory of kDirectories, then the chunks in order (a
// later chunk replaces an earlier one of the same name).
void build_drive(const CompileInput& input, test_support::MemoryFileSystem* fs);

// Which choice byte picks which criterion, and the texts it picks from.
enum Choice : std::size_t {
  kStartYear, kEndYear, kOrigin, kRoughage, kFacility, kAgeStarted, kGender, kInWeight, kMonth,
  kReferenceFeed, kBreedType, kBox15, kBox14, kDefaultDirectory,
};
const std::vector<std::string>& choice_texts(Choice choice);

}  // namespace closeout::fuzz
