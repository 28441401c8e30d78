/*
 * Hands out reads in order from a two-slot ring that a background thread fills: read_all waits
 * until the slot of its next read has been released, and next releases the caller's earlier read
 * and waits until the asked-for one is made. made_, released_ and stopping_ are shared under
 * mutex_, and a failed read ends both sides.
 */
#include "reading/read_ahead.h"

#include <algorithm>

namespace closeout {

// The read count rounds up: records 1 to 10 at 4 per read give (10 - 1) / 4 + 1 = 3 reads, and
// last below first gives none.
ReadAhead::ReadAhead(RandomAccessFile& file, std::size_t record_length, std::uint64_t first, std::uint64_t last,
                     std::uint64_t per_read)
    : file_(file),
      record_length_(record_length),
      first_(first),
      last_(last),
      per_read_(per_read),
      reads_(last < first ? 0 : (last - first) / per_read + 1) {
  if (reads_ > 1) thread_ = std::thread([this] { read_all(); });
}

ReadAhead::~ReadAhead() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void ReadAhead::read(std::uint64_t n) {
  RecordRead& into = ring_[n % kReadsAhead];
  into.first = first_ + n * per_read_;
  // The last read may be short: in that example read 2 starts at record 9 and counts 2.
  into.count = std::min(per_read_, last_ - into.first + 1);
  into.buffer.resize(static_cast<std::size_t>(into.count) * record_length_);
  into.bytes = 0;
  into.status = file_.read_at((into.first - 1) * record_length_, into.buffer, &into.bytes);
}

void ReadAhead::read_all() {
  for (std::uint64_t n = 0; n < reads_; ++n) {
    {
      std::unique_lock lock(mutex_);
      // Read n takes the buffer of read n - kReadsAhead, once the caller is
      // done with that.
      changed_.wait(lock, [&] { return stopping_ || n < released_ + kReadsAhead; });
      if (stopping_) return;
    }
    read(n);
    const bool failed = !ring_[n % kReadsAhead].status.ok();  // the read is the caller's once made
    {
      const std::lock_guard lock(mutex_);
      ++made_;
    }
    changed_.notify_all();
    if (failed) return;
  }
}

RecordRead* ReadAhead::next() {
  if (ended_ || next_ >= reads_) return nullptr;
  const std::uint64_t n = next_++;
  if (!thread_.joinable()) {
    read(n);
  } else {
    {
      std::unique_lock lock(mutex_);
      // Releasing up to n lets the thread start read n + 1, whose slot read n - 1 used and the
      // caller has now finished with.
      released_ = n;
      changed_.notify_all();
      changed_.wait(lock, [&] { return made_ > n; });
    }
  }
  RecordRead& read = ring_[n % kReadsAhead];
  ended_ = !read.status.ok();
  return &read;
}

}  // namespace closeout
