// closeout-emblem-icons PATTERN.pbm FOLDER: writes the program's icon into
// FOLDER: closeout-history-SIZE.png for each desktop size,
// closeout-history.svg and closeout-history.ico. Used by the build.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "tools/emblem_icons/emblem_icons.h"

namespace {

// Writes in binary and truncates any old file. A failed open or write stays in the stream state
// until after close(), which is why the single check and message come last.
bool write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) std::cerr << "closeout-emblem-icons: cannot write " << file.string() << '\n';
  return static_cast<bool>(out);
}

// Copies the bytes into a string so both overloads share one writing path.
bool write(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  return write(file, std::string(bytes.begin(), bytes.end()));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace closeout::emblem_icons;
  // --version counts only when it is the sole argument; with any other count it falls through to
  // the usage check.
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "closeout-emblem-icons " << CLOSEOUT_VERSION << '\n';
    return 0;
  }
  if (argc != 3) {
    std::cerr << "usage: closeout-emblem-icons PATTERN.pbm FOLDER | --version\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  Pattern pattern;
  std::string error;
  // An unreadable file and a bad pattern both end with status 1. The ": error" suffix appears only
  // when parse_pbm set a message.
  if (!in || !parse_pbm(text.str(), &pattern, &error)) {
    std::cerr << "closeout-emblem-icons: cannot read " << argv[1] << (error.empty() ? "" : ": " + error) << '\n';
    return 1;
  }
  const std::filesystem::path folder = argv[2];
  std::error_code made;
  // The error_code overload does not throw, whether the folder exists already or cannot be made. A
  // real failure shows up later when the writes fail.
  std::filesystem::create_directories(folder, made);
  bool ok = true;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    // The call comes before `&& ok`, so every file is still attempted after a failure, while ok
    // remembers that one failed.
    ok = write(folder / ("closeout-history-" + std::to_string(size) + ".png"), png(render(pattern, size), size)) && ok;
  }
  ok = write(folder / "closeout-history.svg", svg(pattern)) && ok;
  ok = write(folder / "closeout-history.ico", ico(pattern, {16, 24, 32, 48, 256})) && ok;
  return ok ? 0 : 1;
}
