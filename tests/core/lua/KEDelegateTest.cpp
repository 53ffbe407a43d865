/*
 * Tests two small containers for callbacks. KEDelegate keeps pairs of a callback and an argument
 * under a string key, both as std::any, and hands out copies of its lists. KDelegateList is a list
 * that runs a function over its non-empty entries and tolerates growth while it does so.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/lua/Delegate.h"
#include "core/lua/KDelegateList.h"
#include "core/lua/KEDelegate.h"

namespace {

using Loaded = std::function<void(const std::string& name, int argument)>;

TEST(KEDelegate, PairsWaitUnderTheirKeyInOrder) {
  orvessa::KEDelegate registry;
  EXPECT_FALSE(registry.GetDelegates("mat_a").has_value());

  std::vector<std::string> journal;
  registry.Add(
      "mat_a",
      Loaded([&](const std::string& n, int a) { journal.push_back(n + std::to_string(a)); }), 1);
  registry.Add("mat_a", Loaded([&](const std::string& n, int a) {
                 journal.push_back(n + "+" + std::to_string(a));
               }),
               2);
  // An empty function is stored like any other. The registry does not look into the callback, so
  // mat_b counts one pair later on.
  registry.Add("mat_b", Loaded(), std::string("other"));

  const auto pairs = registry.GetDelegates("mat_a");
  ASSERT_TRUE(pairs.has_value());
  ASSERT_EQ(pairs->size(), 2u);
  for (const auto& pair : *pairs) {
    // any_cast needs the exact stored type. That is why the lambdas are wrapped in Loaded when
    // added: a bare lambda would be stored under its own type and this cast would throw.
    std::any_cast<const Loaded&>(pair.callback)("mat_a", std::any_cast<int>(pair.argument));
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"mat_a1", "mat_a+2"}));

  registry.RemoveDelegates("mat_a");
  EXPECT_FALSE(registry.GetDelegates("mat_a").has_value());
  EXPECT_EQ(registry.GetDelegates("mat_b")->size(), 1u);
  registry.RemoveDelegates("never");  // nothing to remove
  registry.Add("mat_a", Loaded(), 3);
  EXPECT_EQ(registry.GetDelegates("mat_a")->size(), 1u) << "a removed key starts afresh";
}

TEST(KEDelegate, ListReturnedIsACopyThatCallbacksMayOutlive) {
  orvessa::KEDelegate registry;
  registry.Add("key", 1, 1);
  const auto pairs = registry.GetDelegates("key");
  // What a callback run from the list might do to the registry meanwhile.
  registry.Add("key", 2, 2);
  // Neither the added pair nor the removal reaches the list fetched earlier, which still holds its
  // single pair.
  registry.RemoveDelegates("key");
  ASSERT_EQ(pairs->size(), 1u);
  EXPECT_EQ(std::any_cast<int>(pairs->front().argument), 1);
}

TEST(KEDelegate, DelegateListSkipsEmptyEntriesAndSeesAppendedOnes) {
  using Action = std::function<void()>;
  std::vector<std::string> journal;
  orvessa::KDelegateList<Action> list;
  list.push_back([&] { journal.push_back("first"); });
  list.push_back(nullptr);
  list.push_back([&] {
    journal.push_back("third");
    // Two entries are in the journal at this point, so the condition holds and one function is
    // appended. It runs in the same pass, so the loop must cope with the list growing under it.
    if (journal.size() < 4) list.push_back([&] { journal.push_back("appended"); });
  });
  list.EachNotNull([](const Action& action) { action(); });
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "third", "appended"}));

  // Two default-constructed delegates are empty, so they are skipped just as the null
  // std::function was.
  orvessa::KDelegateList<orvessa::Delegate<void()>> delegates(2);
  int calls = 0;
  delegates.EachNotNull([&](const orvessa::Delegate<void()>&) { ++calls; });
  EXPECT_EQ(calls, 0);
}

}  // namespace
