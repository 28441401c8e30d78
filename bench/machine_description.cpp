/*
 * Reads processor count, model, total memory and load from sysconf and Linux /proc files to build
 * the benchmark's header line. A /proc line that is missing gives "unknown", and a memory value
 * that cannot be read leaves the memory part out.
 */
#include "bench/machine_description.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace closeout::bench {
namespace {

// The value of the first "key : value" line of a /proc file with that key.
std::string proc_value(const char* file, const std::string& key) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // Matches only lines that begin with the key, so "model name" does not match text elsewhere on
    // a line.
    if (line.rfind(key, 0) != 0) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::size_t start = line.find_first_not_of(" \t", colon + 1);
    // A key followed only by blanks gives an empty text, not "unknown".
    return start == std::string::npos ? "" : line.substr(start);
  }
  return "unknown";
}

}  // namespace

std::string machine_description() {
  std::ostringstream out;
  out << sysconf(_SC_NPROCESSORS_ONLN) << " processors, " << proc_value("/proc/cpuinfo", "model name");
  std::istringstream memory(proc_value("/proc/meminfo", "MemTotal"));
  long kib = 0;
  // Rounds KiB to the nearest GiB by adding half a GiB first, e.g. 3670016 KiB gives (3670016 +
  // 524288) / 1048576 = 4.
  if (memory >> kib) out << ", " << (kib + (1 << 19)) / (1 << 20) << " GiB memory";
  return out.str();
}

std::string load_average() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  if (!(in >> one >> five >> fifteen)) return "unknown";
  return one + " " + five + " " + fifteen;
}

}  // namespace closeout::bench
