#include "tools/tool_command.h"

#include <charconv>
#include <exception>
#include <iostream>
#include <system_error>

#include "records/data_path.h"


namespace closeout::tools {
namespace {

std::optional<std::filesystem::path> data_file_directly_in(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (is_data_file_name(it->path().filename().string())) return it->path();
  }
  return std::nullopt;
}

}  // namespace

const char* program_version() { return CLOSEOUT_VERSION; }

bool parse_tool_command(const std::vector<std::string>& args, bool takes_seed, ToolCommand* command,
                        std::string* error) {
  std::vector<std::string> folders;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h" || arg == "--help") {
      command->help = true;
      return true;
    }
    if (arg == "--version") {
      command->version = true;
      return true;
    }
    if (arg == "--force") {
      command->force = true;
    } else if (takes_seed && arg == "--seed") {
      std::uint64_t seed = 0;
      const std::string value = i + 1 < args.size() ? args[++i] : "";
      const auto parsed = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (value.empty() || parsed.ec != std::errc() || parsed.ptr != value.data() + value.size()) {
        *error = "--seed needs a whole number, not \"" + value + "\"";
        return false;
      }
      command->seed = seed;
    } else if (arg.rfind("-", 0) == 0) {
      *error = "unknown option " + arg;
      return false;
    } else {
      folders.push_back(arg);
    }
  }
  if (folders.size() != 1) {
    *error = folders.empty() ? "a FOLDER is needed" : "one FOLDER only, not " + std::to_string(folders.size());
    return false;
  }
  command->folder = folders[0];
  return true;
}

std::optional<std::filesystem::path> yardkeep_data_in(const std::filesystem::path& folder) {
  if (std::optional<std::filesystem::path> file = data_file_directly_in(folder)) return file;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind_error;
    if (!it->is_directory(kind_error)) continue;
    if (std::optional<std::filesystem::path> file = data_file_directly_in(it->path())) return file;
  }
  return std::nullopt;
}

int run_tool(const std::string& program, const std::string& usage, bool takes_seed,
             const std::vector<std::string>& args, const std::function<void(const ToolCommand&)>& write) {
  ToolCommand command;
  std::string error;
  if (!parse_tool_command(args, takes_seed, &command, &error)) {
    std::cerr << program << ": " << error << "\n\n" << usage;
    return 2;
  }
  if (command.help) {
    std::cout << usage;
    return 0;
  }
  if (command.version) {
    std::cout << program << ' ' << program_version() << '\n';
    return 0;
  }
  if (!command.force) {
    if (const std::optional<std::filesystem::path> data = yardkeep_data_in(command.folder)) {
      std::cerr << program << ": " << command.folder.string() << " already holds Yardkeep data (" << data->string()
                << "); nothing was written. Give --force to write over it.\n";
      return 1;
    }
  }
  try {
    write(command);
  } catch (const std::exception& failure) {
    std::cerr << program << ": " << failure.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace closeout::tools
