#pragma once
// A long text written in numbered pieces, in order, formed on two threads.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace closeout {

// Hands pieces 0 .. pieces-1 to `write`, in order. `form` appends piece n
// to an empty buffer; this thread forms the even pieces and a helper the
// odd ones, each into a buffer of its own that is used again, so that a
// long text never stands whole in memory. An exception of either thread
// stops both and is thrown here.
void write_pieces(std::size_t pieces, const std::function<void(std::size_t piece, std::string* buffer)>& form,
                  const std::function<void(std::string_view)>& write);

}  // namespace closeout
