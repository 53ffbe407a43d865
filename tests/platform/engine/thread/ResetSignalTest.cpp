#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/engine/thread/ResetSignal.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Long enough for a woken thread to have run on a loaded machine; only ever waited out when
// the signal is wrong.
constexpr auto kSettle = 200ms;

TEST(ManualResetSignal, StaysSetForEveryWaiterUntilReset) {
  ManualResetSignal signal(true);
  EXPECT_TRUE(signal.IsSet());
  EXPECT_TRUE(signal.WaitFor(0ms));
  EXPECT_TRUE(signal.WaitFor(0ms)) << "a wait does not clear it";
  signal.Reset();
  EXPECT_FALSE(signal.WaitFor(10ms));

  std::atomic<int> through{0};
  std::vector<std::thread> waiters;
  waiters.reserve(3);
  for (int i = 0; i < 3; ++i) {
    waiters.emplace_back([&] {
      signal.Wait();
      ++through;
    });
  }
  std::this_thread::sleep_for(10ms);
  EXPECT_EQ(through.load(), 0);
  signal.Set();
  for (std::thread& waiter : waiters) waiter.join();
  EXPECT_EQ(through.load(), 3);
  EXPECT_TRUE(signal.IsSet());
}

TEST(AutoResetSignal, EachSetLetsOneWaitThrough) {
  AutoResetSignal signal;
  EXPECT_FALSE(signal.WaitFor(10ms));
  // A Set nobody waits for is kept for the next wait, and only one.
  signal.Set();
  signal.Set();
  EXPECT_TRUE(signal.IsSet());
  EXPECT_TRUE(signal.WaitFor(0ms));
  EXPECT_FALSE(signal.IsSet());
  EXPECT_FALSE(signal.WaitFor(10ms));

  std::atomic<int> through{0};
  std::thread first([&] {
    if (signal.WaitFor(10s)) ++through;
  });
  std::thread second([&] {
    if (signal.WaitFor(10s)) ++through;
  });
  std::this_thread::sleep_for(10ms);
  signal.Set();
  std::this_thread::sleep_for(kSettle);
  EXPECT_EQ(through.load(), 1) << "one Set, one waiter through";
  signal.Set();
  first.join();
  second.join();
  EXPECT_EQ(through.load(), 2);
  EXPECT_FALSE(signal.IsSet());

  signal.Set();
  signal.Reset();
  EXPECT_FALSE(signal.WaitFor(10ms));
}

}  // namespace
}  // namespace engine
