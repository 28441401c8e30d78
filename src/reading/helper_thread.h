#pragma once
// Work done on a thread of its own while the caller does other work: join()
// waits for it and throws what it threw, so that a failure there is the
// caller's as if the work had run on its thread. When no thread can be had,
// the work runs at once on the caller's. The destructor waits too, so that
// work never outlives what it uses when the caller leaves by an exception.

#include <exception>
#include <system_error>
#include <thread>
#include <utility>

namespace closeout {

class HelperThread {
 public:
  template <typename Work>
  explicit HelperThread(Work work) {
    auto run = [this, work = std::move(work)]() mutable {
      try {
        work();
      } catch (...) {
        failure_ = std::current_exception();
      }
    };
    try {
      thread_ = std::thread(run);
    } catch (const std::system_error&) {
      run();
    }
  }
  ~HelperThread() {
    if (thread_.joinable()) thread_.join();
  }
  HelperThread(const HelperThread&) = delete;
  HelperThread& operator=(const HelperThread&) = delete;

  void join() {
    if (thread_.joinable()) thread_.join();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace closeout
