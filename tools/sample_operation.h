#pragma once
// A realistic, deterministic sample operation: ten years of lots of a feedlot
// in three data directories, written with the test record writer.
//
//   <drive>/DEREZEZ  the default directory: lots, facilities, rations, feed,
//                    vet, medicine, market, operator record and a directory
//                    list naming C:\PEN2 and C:\PEN3
//   <drive>/PEN2     a second yard
//   <drive>/Pen3     a third yard copied from Windows: folder and file names
//                    in another case (LOTFILE.YBX)

#include <filesystem>

namespace closeout::sample {

// Writes (or rewrites) the sample operation into `drive`, the folder that
// stands for drive C. Throws std::runtime_error when a file cannot be written.
void write_sample_operation(const std::filesystem::path& drive);

}  // namespace closeout::sample
