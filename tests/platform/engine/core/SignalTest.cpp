#include <gtest/gtest.h>

#include <memory>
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
// its own copy of the list without touching the signal.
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

}  // namespace
