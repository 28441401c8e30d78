#pragma once
// A --dirs-from list: the further directories of a run, one a line, for
// more yards than a command line holds comfortably.

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "records/status.h"

namespace closeout {

// The directories of a list's text, in order: UTF-8 (a byte order mark
// at the start is passed over), lines ended by LF or CR LF, blank lines and
// lines whose first non-blank character is # left out; each other line is
// a directory text as --dir takes it. An io_error names the first line that
// is not UTF-8 text.
Status parse_directory_list(std::string_view text, std::vector<std::string>* directories);

// Reads the list `name` ("-": `standard_input`) and appends its directories.
Status read_directory_list(const std::string& name, std::istream& standard_input,
                           std::vector<std::string>* directories);

}  // namespace closeout
