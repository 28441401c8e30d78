#include "report/piece_writer.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace closeout {

// Longer than a screen on purpose: the hand-over between the two threads (the
// buffers, the flags and the stop on an exception) reads best in one place.
void write_pieces(std::size_t pieces, const std::function<void(std::size_t piece, std::string* buffer)>& form,
                  const std::function<void(std::string_view)>& write) {
  const auto form_into = [&](std::size_t piece, std::string* buffer) {
    buffer->clear();
    form(piece, buffer);
  };
  std::string mine;
  std::mutex handing;
  std::condition_variable handed;
  std::string theirs;
  bool ready = false;      // theirs holds the next odd piece
  bool stopping = false;   // this thread stopped early (an exception): the helper stops too
  std::exception_ptr failure;
  std::thread helper;
  if (pieces > 1) {
    try {
      helper = std::thread([&] {
        try {
          for (std::size_t piece = 1; piece < pieces; piece += 2) {
            std::unique_lock<std::mutex> lock(handing);
            handed.wait(lock, [&] { return !ready || stopping; });
            if (stopping) return;
            lock.unlock();
            form_into(piece, &theirs);
            lock.lock();
            ready = true;
            handed.notify_all();
          }
        } catch (...) {
          const std::lock_guard<std::mutex> lock(handing);
          failure = std::current_exception();
          ready = true;
          handed.notify_all();
        }
      });
    } catch (const std::system_error&) {
      // No thread to be had: every piece on this one.
      for (std::size_t piece = 0; piece < pieces; ++piece) {
        form_into(piece, &mine);
        write(mine);
      }
      return;
    }
  }
  const auto stop_helper = [&] {
    if (!helper.joinable()) return;
    {
      const std::lock_guard<std::mutex> lock(handing);
      stopping = true;
    }
    handed.notify_all();
    helper.join();
  };
  try {
    for (std::size_t piece = 0; piece < pieces; piece += 2) {
      form_into(piece, &mine);
      write(mine);
      if (piece + 1 >= pieces) break;
      std::unique_lock<std::mutex> lock(handing);
      handed.wait(lock, [&] { return ready; });
      if (failure) std::rethrow_exception(failure);
      lock.unlock();
      write(theirs);
      lock.lock();
      ready = false;
      handed.notify_all();
    }
  } catch (...) {
    stop_helper();
    throw;
  }
  stop_helper();
}

}  // namespace closeout
