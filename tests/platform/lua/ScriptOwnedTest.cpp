/*
 * Binds a plain class wrapped in ScriptOwned, whose instances live by shared ownership while
 * scripts see them as engine object proxies. The fixture registers the constructors, members, an
 * enumeration and the engine's DestroyImmediate. The tests then follow an instance from
 * construction through collection, with and without a share kept in C++, and check that the
 * destroy call leaves it alone.
 */
#include <memory>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LuaFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"

namespace lua_testing {
namespace {

using ::testing::HasSubstr;

// A plain counter class, the kind of class a script owns.
struct Counter {
  // The default covers New() without arguments, which starts the count at 0.
  explicit Counter(int start = 0) : count(start) {}
  int Add(int step) { return count += step; }
  int count;
};

enum class Colour { Red = 1, Green = 2 };

using OwnedCounter = lua::ScriptOwned<Counter>;

// Counter bound as a script-owned class, with an enumeration and the engine's destruction.
class ScriptOwnedTest : public LuaFixture {
 protected:
  ScriptOwnedTest() {
    // Two constructors share the name New and are told apart by their arguments. The bound type is
    // the wrapper, so the functions below reach the counter through its `value`.
    lua::ClassBinder<lua::ScriptOwned<Counter>>(state_, "Counter")
        .Static("New", lua::OwnedConstructor<Counter>(), lua::OwnedConstructor<Counter, int>())
        .Method("Add", [](OwnedCounter& counter, int step) { return counter.value.Add(step); })
        .Property(
            "count", [](const OwnedCounter& counter) { return counter.value.count; },
            [](OwnedCounter& counter, int count) { counter.value.count = count; });
    lua::ClassBinder<>(state_, "Object").Static("DestroyImmediate", [](engine::Object* object) {
      engine::DestroyImmediate(object);
    });
    lua::BindEnum<Colour>(state_, "Counter.Colour",
                          {{"Red", Colour::Red}, {"Green", Colour::Green}});
  }
};

TEST_F(ScriptOwnedTest, ConstructorsMakeInstancesWithMembersAndOneProxyEach) {
  // `a` goes from 0 to 2; `b` starts at 10, becomes 15 through the property and 16 through Add. `a
  // == b` must be false because each New makes an object of its own.
  const auto results = Run(R"(
    local a, b = Counter.New(), Counter.New(10)
    a:Add(2)
    b.count = b.count + 5
    return a.count, b:Add(1), rawequal(a, a), a == b, Counter.Colour.Green
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_EQ(results[1].AsInteger(), 16);
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_FALSE(results[3].AsBool());
  EXPECT_EQ(results[4].AsInteger(), 2);
  EXPECT_THAT(RunFailing("Counter.Colour.Green = 3"), HasSubstr("read-only"));
}

TEST_F(ScriptOwnedTest, TheInstanceLivesExactlyAsLongAsTheScriptHoldsIt) {
  // Weak, so the test can see when the instance goes without keeping it alive; the shared pointer
  // inside Make ends with the call.
  std::weak_ptr<OwnedCounter> instance;
  lua::ClassBinder<>(state_, "Probe").Static("Make", [&instance] {
    auto counter = lua::MakeScriptOwned<Counter>(7);
    instance = counter;
    return counter;
  });
  Run("held = Probe.Make() collectgarbage() collectgarbage()");
  ASSERT_FALSE(instance.expired());
  EXPECT_EQ(instance.lock()->value.count, 7);
  Run("held = nil collectgarbage() collectgarbage()");
  EXPECT_TRUE(instance.expired());
}

TEST_F(ScriptOwnedTest, AnEngineSideShareOutlivesTheProxy) {
  std::shared_ptr<OwnedCounter> kept;
  lua::ClassBinder<>(state_, "Probe").Static("Make", [&kept] {
    kept = lua::MakeScriptOwned<Counter>(3);
    return kept;
  });
  // 3 + 4 = 7 is written through the proxy, which is then dropped and collected; the share in
  // `kept` has to preserve it.
  Run("local c = Probe.Make() c:Add(4) c = nil collectgarbage() collectgarbage()");
  EXPECT_EQ(kept->value.count, 7);
  // Handed back, it arrives as a proxy again, sharing the instance.
  state_.SetGlobal("again", lua::Value(static_cast<engine::Object*>(kept.get())));
  EXPECT_EQ(Run("return again:Add(1)")[0].AsInteger(), 8);
}

TEST_F(ScriptOwnedTest, ScriptsCannotDestroyAnInstanceTheyOwn) {
  engine::ObjectStore store;
  // The refusal is logged and raises no script error, so the chunk carries on and Add takes the
  // untouched count from 1 to 2.
  const auto results = Run("local c = Counter.New(1) Object.DestroyImmediate(c) return c:Add(1)");
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_TRUE(log_.Contains("Counter belongs to the script"));
}

}  // namespace
}  // namespace lua_testing
