/*
 * Fires a list whose listeners change it from inside their own callbacks, and checks the order
 * they ran in, who is left and what Fire returns. Fire gives true while the list lives on and
 * false once a listener has destroyed it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gestures/ListenerList.h"

namespace {

using engine::gestures::ListenerList;

TEST(ListenerList, ListenersMayRemoveThemselvesAndAddOthersWhileItFires) {
  ListenerList<std::vector<std::string>> list;
  int self = 0;
  int second = 0;
  // The listener takes self by reference because Add returns the id only after the lambda is
  // built; by firing time it holds the real value.
  self = list.Add([&](std::vector<std::string>& log) {
    log.push_back("self");
    list.Remove(self);
    list.Add([](std::vector<std::string>& l) { l.push_back("added"); });
  });
  second = list.Add([&](std::vector<std::string>& log) { log.push_back("second"); });
  list.Add([&](std::vector<std::string>& log) {
    log.push_back("third");
    list.Remove(second);
  });

  std::vector<std::string> log;
  EXPECT_TRUE(list.Fire(log));
  EXPECT_EQ(log, (std::vector<std::string>{"self", "second", "third"}))
      << "an added listener waits for the next firing";
  log.clear();
  EXPECT_TRUE(list.Fire(log));
  // "second" was removed by the third listener only after it had run, so it is missing from here
  // on.
  EXPECT_EQ(log, (std::vector<std::string>{"third", "added"}));
  EXPECT_EQ(list.Count(), 2U);
  EXPECT_FALSE(list.Remove(self)) << "removed already";
}

// A listener that destroys the list's owner ends the firing: the later listeners would get the
// owner's event after it is gone.
TEST(ListenerList, AListenerThatDestroysTheListEndsTheFiring) {
  auto list = std::make_unique<ListenerList<std::vector<std::string>>>();
  list->Add([&](std::vector<std::string>& log) {
    log.push_back("first");
    list.reset();
  });
  list->Add([](std::vector<std::string>& log) { log.push_back("second"); });
  std::vector<std::string> log;
  // The raw pointer is needed because the first listener empties the unique_ptr while Fire is
  // still running.
  ListenerList<std::vector<std::string>>* firing = list.get();
  EXPECT_FALSE(firing->Fire(log));
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

}  // namespace
