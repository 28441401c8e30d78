#pragma once
// Writes one yard's data directory, record files streamed in the order the
// record product would have written them: lots by start date, feed issues,
// treatments and sales day by day, interleaved between the lots on feed.

#include <filesystem>

#include "tools/large_operation/yard_shape.h"

namespace closeout::large_operation {

// Writes the yard into drive / shape.folder (created when missing). The same
// shape always gives the same bytes. Throws std::runtime_error on a failed write.
YardCounts write_yard(const std::filesystem::path& drive, const YardShape& shape);

}  // namespace closeout::large_operation
