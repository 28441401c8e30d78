// Work on a helper thread: what it threw is thrown where the caller joins,
// and a caller that leaves early still waits for the work.

#include "reading/helper_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

namespace closeout {
namespace {

TEST(HelperThreadTest, AFailureOfTheWorkIsThrownAtJoin) {
  HelperThread helper([] { throw std::runtime_error("cannot allocate the second half"); });
  EXPECT_THROW(helper.join(), std::runtime_error);
  EXPECT_NO_THROW(helper.join());  // thrown once
}

TEST(HelperThreadTest, TheWorkIsDoneByJoinAndAwaitedWhenTheCallerLeavesEarly) {
  int result = 0;
  {
    HelperThread helper([&] { result = 42; });
    helper.join();
    EXPECT_EQ(result, 42);
  }
  std::atomic<bool> done{false};
  try {
    HelperThread helper([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      done = true;
    });
    throw std::runtime_error("the caller's own work failed");
  } catch (const std::runtime_error&) {
    EXPECT_TRUE(done);  // the destructor waited before the work's captures went
  }
}

}  // namespace
}  // namespace closeout
