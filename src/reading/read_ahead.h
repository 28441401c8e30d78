#pragma once
// Reads records first .. last of a file in order, a read of `per_read`
// records at a time, on a thread of its own that stays a few reads ahead of
// the caller: the kernel copies the next read while the caller looks
// through this one. The reading stops after the first read that fails, as
// the caller stops there. A file of one read is read on the caller's thread.

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "records/file_system.h"
#include "records/status.h"

namespace closeout {

// One read of records first .. first + count - 1: `bytes` is what the file
// gave into `buffer`.
struct RecordRead {
  std::uint64_t first = 0;
  std::uint64_t count = 0;
  std::vector<std::uint8_t> buffer;
  std::size_t bytes = 0;
  Status status;
};

class ReadAhead {
 public:
  ReadAhead(RandomAccessFile& file, std::size_t record_length, std::uint64_t first, std::uint64_t last,
            std::uint64_t per_read);
  ~ReadAhead();  // stops the reading and waits for it
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // The next read in order, or null after the last one or after one that
  // failed. It is the caller's until the next call.
  RecordRead* next();

 private:
  static constexpr std::uint64_t kReadsAhead = 2;

  void read(std::uint64_t n);  // read n (from 0) into its buffer
  void read_all();             // the reading thread

  RandomAccessFile& file_;
  std::size_t record_length_;
  std::uint64_t first_;
  std::uint64_t last_;
  std::uint64_t per_read_;
  std::uint64_t reads_;  // how many reads the records take
  std::array<RecordRead, kReadsAhead> ring_;  // read n in ring_[n % kReadsAhead]
  std::uint64_t next_ = 0;                    // the read to hand out next
  bool ended_ = false;                        // a read handed out failed

  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t made_ = 0;      // reads the thread has finished
  std::uint64_t released_ = 0;  // reads the caller is done with
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace closeout
