#include <gtest/gtest.h>

#include <pthread.h>

#include <string>
#include <thread>

#include "platform/engine/thread/ThreadName.h"

namespace engine {
namespace {

std::string SystemName() {
  char name[64] = {};
  pthread_getname_np(pthread_self(), name, sizeof name);
  return name;
}

// The system keeps only 15 bytes of a name and refuses a longer one outright, so a long name
// must still reach it, cut.
TEST(ThreadName, TheWholeNameIsKeptAndTheSystemGetsWhatItHolds) {
  struct Case {
    std::string name;
    std::string system;
  } const cases[] = {
      {"Log Write Thread", "Log Write Threa"},
      {"short", "short"},
      {"exactly15bytes!", "exactly15bytes!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string seen;
    std::string seenBySystem;
    std::thread([&] {
      SetCurrentThreadName(c.name);
      seen = CurrentThreadName();
      seenBySystem = SystemName();
    }).join();
    EXPECT_EQ(seen, c.name);
    EXPECT_EQ(seenBySystem, c.system);
  }
  std::string unnamed = "?";
  std::thread([&] { unnamed = CurrentThreadName(); }).join();
  EXPECT_EQ(unnamed, "");
}

}  // namespace
}  // namespace engine
