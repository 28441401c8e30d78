#pragma once
// A large operation for timing the compile run: the default directory
// DEREZEZ, twenty years of a big yard, plus sixteen further yards of many
// shapes, all deterministic from one seed.
//
//   <drive>/DEREZEZ           the largest: 20 years, over 15,000 lots and
//                             2,000,000 feed issues; the operator record and
//                             a directory list naming the sixteen others
//   <drive>/YARD01 .. YARD16  smaller yards, one of them copied from Windows
//                             (folder Yard09, LOTFILE.YBX)

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/large_operation/yard_shape.h"

namespace closeout::large_operation {

inline constexpr std::uint64_t kDefaultSeed = 20040101;

// The order of the feed issues in every feed file: day by day as the record
// product writes them, or shuffled (a file rebuilt or merged from other
// yards), so that the lots of neighbouring records are far apart.
enum class FeedOrder { chronological, random_lots };

// The seventeen yards, the default directory first.
std::vector<YardShape> large_operation_shapes(std::uint64_t seed, FeedOrder order = FeedOrder::chronological);

// A consultant's many client yards: a small DEREZEZ, then YARD001 ..
// YARDnnn of five years each, of many sizes; the largest (the middle one)
// holds ten times the lots of the others, so that a run's memory can be
// told from that of its largest yard.
std::vector<YardShape> many_yards_shapes(int yards, std::uint64_t seed);

// The further directories as the criteria window's boxes hold them
// ("C:\YARD01" ...), in box order Text2(0) to Text2(15).
std::vector<std::string> further_directory_texts();

// Writes every yard into `drive` (the folder that stands for drive C), and
// the directory list and the operator record into the default directory. `written` is told about each
// yard when it is done. Throws std::runtime_error on a failed write.
void write_large_operation(const std::filesystem::path& drive, std::uint64_t seed,
                           const std::function<void(const YardShape&, const YardCounts&)>& written,
                           FeedOrder order = FeedOrder::chronological);

}  // namespace closeout::large_operation
