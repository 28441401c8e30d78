#pragma once
// What the benchmark ran on, for its report: processors, processor model,
// memory, and how busy the machine was.

#include <string>

namespace closeout::bench {

// "2 processors, Intel(R) Xeon(R) Processor, 23 GiB memory".
std::string machine_description();
// The load averages of the last 1, 5 and 15 minutes, as /proc/loadavg has them.
std::string load_average();

}  // namespace closeout::bench
