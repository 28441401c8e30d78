/*
 * Turns fuzz bytes into a whole compile's inputs. The leading choice bytes pick each criterion's
 * text from a fixed list, and the rest splits into tagged chunks, each a file or directory on an
 * in-memory drive C. serialize_compile_input writes the same layout, so the seed generator's
 * output parses back into its chunks. criteria_of and build_drive then give the compile its
 * criteria and its files.
 */
#include "fuzz/compile_input.h"

#include <algorithm>

#include "records/text.h"

namespace closeout::fuzz {
namespace {

// Index 0 of each list is what a missing choice byte picks.
const std::vector<std::string> kYears{"2004", "2000", "2010", "1999", "2030", "", "1850", "abcd",
                                      "  04", "99", "20 5", "2004\xC3\xA9", "0000", "9999"};
const std::vector<std::string> kDirectoryTexts{"",         "C:\\PEN2",     "pen2",       "C:\\DEREZEZ",
                                               "..\\PEN2", "\\",           "C:\\NOWHERE", "C:\\DEREZEZ\\SUB",
                                               "SUB",      "D:\\ELSEWHERE", "C:\\DEREZEZ\\lotfile.ybx",
                                               "c:pen2",   "C:\\..\\..\\PEN2", "C:\\PEN2\\\\..\\PEN2\\."};

// The lists are in the order of the Choice enum, one per choice byte, so the 14 lists match
// kChoiceCount. Built on the first call and shared afterwards.
const std::vector<std::vector<std::string>>& all_choices() {
  static const std::vector<std::vector<std::string>> choices{
      kYears,
      kYears,
      {"", "Texas", " texas ", "TEXAS", "\xC3\xA9leveur", "Tex"},
      {"12", "", "5", "10", "20", "abc", "1e999", "-5", "95"},
      {"", "Open Lot", "Windbreak", "Shelter", "Confinement", "open lot", " Shelter", "Barn"},
      {"", "Calves", "Yearling", "Long Yearlings", "Mature", "Old"},
      {"", "Heifers", "Steers", "Bulls", "Mixed", "Other"},
      {"", "400", "500", "600", "700", "800", "900", "1000", "abc", "350"},
      {"", "January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
       "November", "December", "Smarch"},
      {"", "corn", "Corn", " corn ", "hay", "\xC3\xA9pi"},
      {"", "Beef", "Beef x Dairy", "Dairy", "Brahma x", "Zebu"},
      kDirectoryTexts,
      kDirectoryTexts,
      {"C:\\DEREZEZ", "c:\\derezez ", "", "C:\\NOWHERE", "C:\\DEREZEZ\\SUB", "\\"},
  };
  return choices;
}

std::string choose(const CompileInput& input, Choice choice) {
  const std::vector<std::string>& texts = choice_texts(choice);
  // The byte wraps around the list, e.g. byte 20 over the 14 years picks index 6, "1850".
  return texts[input.choices[choice] % texts.size()];
}

}  // namespace

// at throws std::out_of_range for a value past the last list, instead of reading past the end.
const std::vector<std::string>& choice_texts(Choice choice) { return all_choices().at(choice); }

CompileInput parse_compile_input(std::span<const std::uint8_t> bytes) {
  CompileInput input;
  // A short input fills only the choice bytes it has; the rest stay 0 from the value-initialised
  // array.
  const std::size_t header = std::min(bytes.size(), kChoiceCount);
  std::copy_n(bytes.begin(), header, input.choices.begin());
  bytes = bytes.subspan(header);

  // Chunks start after each separator; bytes before the first are ignored.
  auto at = std::search(bytes.begin(), bytes.end(), kChunkSeparator.begin(), kChunkSeparator.end());
  while (at != bytes.end()) {
    const auto start = at + static_cast<std::ptrdiff_t>(kChunkSeparator.size());
    const auto next = std::search(start, bytes.end(), kChunkSeparator.begin(), kChunkSeparator.end());
    // Two separators in a row give an empty chunk, which is skipped. A chunk of just its tag byte
    // becomes an empty file or a directory.
    if (start != next) {
      const std::uint8_t tag = *start;
      DataFileChunk chunk;
      // The remainders keep every tag valid: file bits 12 give index 3, "feed.ybx", and directory
      // bits 3 give 3 % 3 = 0, "DEREZEZ".
      chunk.file = (tag & 0x0F) % kFileNames.size();
      chunk.directory = ((tag >> 4) & 0x03) % kDirectories.size();
      chunk.upper_case_name = (tag & 0x40) != 0;
      chunk.is_directory = (tag & 0x80) != 0;
      chunk.bytes.assign(start + 1, next);
      input.files.push_back(std::move(chunk));
    }
    at = next;
  }
  return input;
}

std::vector<std::uint8_t> serialize_compile_input(const CompileInput& input) {
  std::vector<std::uint8_t> out(input.choices.begin(), input.choices.end());
  for (const DataFileChunk& chunk : input.files) {
    out.insert(out.end(), kChunkSeparator.begin(), kChunkSeparator.end());
    // Masks each field into its bits, so an index larger than its field is cut to fit before
    // parsing applies the modulo.
    out.push_back(static_cast<std::uint8_t>((chunk.file & 0x0F) | ((chunk.directory & 0x03) << 4) |
                                            (chunk.upper_case_name ? 0x40 : 0) | (chunk.is_directory ? 0x80 : 0)));
    out.insert(out.end(), chunk.bytes.begin(), chunk.bytes.end());
  }
  return out;
}

Criteria criteria_of(const CompileInput& input) {
  Criteria criteria;
  criteria.start_year = choose(input, kStartYear);
  criteria.end_year = choose(input, kEndYear);
  criteria.origin = choose(input, kOrigin);
  criteria.diet_roughage = choose(input, kRoughage);
  criteria.facility = choose(input, kFacility);
  criteria.age_started = choose(input, kAgeStarted);
  criteria.gender = choose(input, kGender);
  criteria.in_weight = choose(input, kInWeight);
  criteria.month_started = choose(input, kMonth);
  criteria.reference_feed = choose(input, kReferenceFeed);
  criteria.breed_type = choose(input, kBreedType);
  // The two further-directory choices fill only slots 15 and 14, while the other slots keep
  // whatever Criteria starts with.
  criteria.further_directories[15] = choose(input, kBox15);
  criteria.further_directories[14] = choose(input, kBox14);
  criteria.default_directory = choose(input, kDefaultDirectory);
  return criteria;
}

void build_drive(const CompileInput& input, test_support::MemoryFileSystem* fs) {
  const std::filesystem::path drive(kDriveFolder);
  // The three directories are always created first, so a chunk for DEREZEZ/SUB has a parent even
  // when no other chunk names it.
  for (const char* directory : kDirectories) fs->add_directory(drive / directory);
  for (const DataFileChunk& chunk : input.files) {
    std::string name = kFileNames[chunk.file];
    // The name is upper-cased with to_upper_cp1252 and then used as it stands in the path, so an
    // upper-cased file sits beside a lower-case one instead of replacing it.
    if (chunk.upper_case_name) name = to_upper_cp1252(name);
    const std::filesystem::path path = drive / kDirectories[chunk.directory] / name;
    if (chunk.is_directory) {
      fs->add_directory(path);
    } else {
      fs->add_file(path, chunk.bytes);
    }
  }
}

}  // namespace closeout::fuzz
