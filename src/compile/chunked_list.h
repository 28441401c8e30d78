#pragma once
// A list that grows in chunks of fixed size: a list of millions of small
// entries never stands twice in memory while it grows, as a vector does
// when it moves to a larger buffer, nor keeps room it does not use.

#include <cstddef>
#include <memory>
#include <vector>

namespace closeout {

template <typename T, std::size_t kChunk = std::size_t{1} << 16>
class ChunkedList {
 public:
  void push_back(const T& value) {
    if (size_ == chunks_.size() * kChunk) chunks_.push_back(std::make_unique<T[]>(kChunk));
    chunks_[size_ / kChunk][size_ % kChunk] = value;
    ++size_;
  }
  const T& operator[](std::size_t i) const { return chunks_[i / kChunk][i % kChunk]; }
  T& back() { return chunks_[(size_ - 1) / kChunk][(size_ - 1) % kChunk]; }
  std::size_t size() const { return size_; }
  // Forgets the entries from `size` on.
  void truncate(std::size_t size) {
    if (size >= size_) return;
    size_ = size;
    chunks_.resize((size + kChunk - 1) / kChunk);
  }

 private:
  std::vector<std::unique_ptr<T[]>> chunks_;
  std::size_t size_ = 0;
};

}  // namespace closeout
