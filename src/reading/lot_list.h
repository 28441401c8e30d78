#pragma once
// The lots of one directory still in the running: slot r belongs to lot
// record r (records count from 1; slot 0 is never used). An included slot
// holds the lot name as stored (12 characters, so never empty); an excluded
// one the empty text. Filters only ever empty slots.

#include <cstdint>
#include <string>
#include <vector>

namespace closeout {

struct LotList {
  std::vector<std::string> slots;
  std::int64_t included = 0;

  void exclude(std::size_t r) {
    slots[r].clear();
    --included;
  }
};

}  // namespace closeout
