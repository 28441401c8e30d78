#pragma once
// The command line of the data-writing tools: FOLDER, -h/--help, --version,
// --force and, where a tool takes one, --seed N. A tool writes its operation into
// FOLDER, the folder that stands for drive C; it refuses a folder that
// already holds Yardkeep data unless told --force, so that real records are
// never written over by mistake.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace closeout::tools {

struct ToolCommand {
  bool help = false;
  bool version = false;
  bool force = false;
  std::filesystem::path folder;
  std::optional<std::uint64_t> seed;
};

// Parses the arguments after the program name; false with *error on a
// usage error. `takes_seed`: whether --seed N is an option.
bool parse_tool_command(const std::vector<std::string>& args, bool takes_seed, ToolCommand* command,
                        std::string* error);

// A Yardkeep data file in `folder` or in a folder directly inside it (names
// compared without case), or nothing.
std::optional<std::filesystem::path> yardkeep_data_in(const std::filesystem::path& folder);

// The version of the programs, from the build: "0.1".
const char* program_version();

// Runs a tool: parses, answers --help with `usage` and --version with its
// name and version, refuses data it would
// write over, then calls write(command); prints errors after `program: `.
// Returns the exit status: 0 written, 1 failed or refused, 2 usage error.
int run_tool(const std::string& program, const std::string& usage, bool takes_seed,
             const std::vector<std::string>& args, const std::function<void(const ToolCommand&)>& write);

}  // namespace closeout::tools
