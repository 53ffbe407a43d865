#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/Signal.h"

namespace {

using engine::Signal;

// Listeners that remove themselves or others, add new ones and fire the signal again while it
// fires: removed ones are skipped at once, added ones wait for the next firing, and the inner
// firing sees the list as it stands then.
TEST(SignalTest, ListenersChangeTheListAndFireAgainWhileItFires) {
  Signal<int> signal;
  std::vector<std::string> heard;
  int second = 0;
  signal.Add([&](int value) {
    heard.push_back("first " + std::to_string(value));
    if (value == 1) {
      signal.Remove(second);
      signal.Add([&](int v) { heard.push_back("added " + std::to_string(v)); });
      signal.Fire(2);
    }
  });
  second = signal.Add([&](int value) { heard.push_back("second " + std::to_string(value)); });

  signal.Fire(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "added 2"}));
  heard.clear();
  signal.Fire(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 3", "added 3"}));
}

// A listener may destroy the signal it is called from; the rest of that firing goes on over
// the listeners it had.
TEST(SignalTest, AListenerMayDestroyTheSignalThatCallsIt) {
  auto signal = std::make_unique<Signal<>>();
  int calls = 0;
  signal->Add([&] {
    ++calls;
    signal.reset();
  });
  signal->Add([&] { ++calls; });
  Signal<>* firing = signal.get();
  firing->Fire();
  EXPECT_EQ(signal, nullptr);
  EXPECT_EQ(calls, 2);
}

// Removals while a firing runs count at once and are dropped when the outermost firing ends,
// also when a listener throws out of it; a cleared list stays silent for the rest of the firing.
TEST(SignalTest, RemovalsDuringAFiringCountAtOnceAndSurviveAThrowingListener) {
  Signal<> signal;
  int later = 0;
  int laterCalls = 0;
  const int first = signal.Add([&] {
    signal.Remove(later);
    EXPECT_EQ(signal.Count(), 2u);
    throw std::runtime_error("listener failed");
  });
  signal.Add([] {});
  later = signal.Add([&] { ++laterCalls; });

  EXPECT_THROW(signal.Fire(), std::runtime_error);
  EXPECT_EQ(signal.Count(), 2u);
  signal.Remove(first);
  EXPECT_EQ(signal.Count(), 1u);

  int calls = 0;
  signal.Add([&] {
    ++calls;
    signal.Clear();
  });
  signal.Add([&] { ++calls; });
  signal.Fire();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(laterCalls, 0);
  EXPECT_EQ(signal.Count(), 0u);
}

}  // namespace
