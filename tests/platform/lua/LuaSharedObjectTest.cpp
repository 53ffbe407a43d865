/*
 * Binds plain C++ classes held by shared_ptr and checks that scripts share ownership of them with
 * the engine side. The fixture registers Counter, Other and an enumeration, and its `New` leaves a
 * weak pointer behind so that tests can watch a counter's life without prolonging it. Other tests
 * cover the text given by tostring, the errors for wrong objects and read-only properties, and the
 * member lookup that works without running a getter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LuaFixture.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/SharedObject.h"

namespace lua_testing {
namespace {

// A plain C++ class the scripts hold: a counter with a step.
struct Counter {
  explicit Counter(int start) : value(start) {}
  // The step is added first and the new value returned: a counter at 10 with step 5 answers 15.
  int Next() { return value += step; }
  int value;
  int step = 1;
};

// Has no members, which makes it the wrong-class argument for Counter's methods and the case of a
// class without ToString.
struct Other {};

// Classes that bind a ToString method: one answering a text, one answering a number.
struct Named {
  std::string name;
};
struct Numbered {};

enum class Colour { Red = 1, Green = 2 };

}  // namespace
}  // namespace lua_testing

// These specializations mark the classes as shared ones. They have to stand outside the unnamed
// namespace and ahead of the first use of the trait for each class, which is why the test
// namespace is closed here and reopened below.
template <>
struct lua::SharedClass<lua_testing::Counter> : std::true_type {};
template <>
struct lua::SharedClass<lua_testing::Other> : std::true_type {};
template <>
struct lua::SharedClass<lua_testing::Named> : std::true_type {};
template <>
struct lua::SharedClass<lua_testing::Numbered> : std::true_type {};

namespace lua_testing {
namespace {

class LuaSharedObject : public LuaFixture {
 protected:
  LuaSharedObject() {
    lua::SharedClassBinder<Counter>(state_, "Counter")
        .Static("New",
                [this](int start) {
                  // The local shared_ptr is gone once the call is over and `made` is only weak, so
                  // afterwards the script's value is the sole owner.
                  auto counter = std::make_shared<Counter>(start);
                  made = counter;
                  return counter;
                })
        .Static("Same", [](const std::shared_ptr<Counter>& a,
                           const std::shared_ptr<Counter>& b) { return a == b; })
        .Method("Next", &Counter::Next)
        .Property("value", [](const Counter& c) { return c.value; })
        .Property(
            "step", [](const Counter& c) { return c.step; }, [](Counter& c, int s) { c.step = s; });
    lua::SharedClassBinder<Other>(state_, "Other").Static("New", [] {
      return std::make_shared<Other>();
    });
    // The dotted name places the enumeration inside the Counter class table, so scripts write
    // Counter.Colour.Green.
    lua::BindEnum<Colour>(state_, "Counter.Colour",
                          {{"Red", Colour::Red}, {"Green", Colour::Green}});
  }

  // Follows the counter made last; each call of New overwrites it.
  std::weak_ptr<Counter> made;
};

TEST_F(LuaSharedObject, MethodsAndPropertiesReachTheObjectTheScriptHolds) {
  // From 10 with step 5, Next gives 15, and `value` then reads the same 15, so method and
  // properties act on one object. The address in the tostring text varies, hence only its prefix
  // is matched and reduced to a boolean.
  const auto results = Run(R"(
    local c = Counter.New(10)
    c.step = 5
    local first = c:Next()
    return first, c.value, c.step, Counter.Same(c, c), c == c, tostring(c):match('^Counter: ') ~= nil
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_EQ(results[0].AsInteger(), 15);
  EXPECT_EQ(results[1].AsInteger(), 15);
  EXPECT_EQ(results[2].AsInteger(), 5);
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_TRUE(results[5].AsBool());
}

TEST_F(LuaSharedObject, TostringGivesTheTextOfABoundToString) {
  // This ToString returns the stored name, so tostring gives 'castle' with no class prefix.
  lua::SharedClassBinder<Named>(state_, "Named")
      .Static("New", [](const std::string& name) { return std::make_shared<Named>(Named{name}); })
      .Method("ToString", [](const Named& named) { return named.name; });
  lua::SharedClassBinder<Numbered>(state_, "Numbered")
      .Static("New", [] { return std::make_shared<Numbered>(); })
      .Method("ToString", [](const Numbered&) { return 7; });
  const auto results = Run(R"(
    return tostring(Named.New('castle')), tostring(Numbered.New()):match('^Numbered: ') ~= nil,
           tostring(Other.New()):match('^Other: ') ~= nil
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsString(), "castle");
  // A ToString that answers no text leaves the class name and address.
  EXPECT_TRUE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
}

TEST_F(LuaSharedObject, TheObjectLivesWhileTheScriptHoldsIt) {
  Run("kept = Counter.New(1)");
  // The collection while `kept` still refers to the counter shows that a reachable object
  // survives; the one after clearing the global shows that nothing else holds it.
  state_.FullGC();
  EXPECT_FALSE(made.expired());
  Run("kept = nil");
  state_.FullGC();
  EXPECT_TRUE(made.expired());
}

TEST_F(LuaSharedObject, AnEngineSideShareOutlivesTheScriptsHoldAndComesBackAsTheSameObject) {
  // Captured by reference in both functions below, so they may only be called while this test body
  // is running.
  std::shared_ptr<Counter> kept;
  lua::ClassBinder<>(state_, "Probe")
      .Static("Make",
              [&kept] {
                kept = std::make_shared<Counter>(3);
                return kept;
              })
      .Static("Again", [&kept] { return kept; });
  // Starting at 3 with step 4, Next leaves 7. Dropping `c` and collecting removes the script's
  // share, and the engine's share alone must keep that state.
  Run("local c = Probe.Make() c.step = 4 c:Next() c = nil");
  state_.FullGC();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->value, 7);
  // The step of 4 survived as well, so Next goes from 7 to 11. The second call of Again hands out
  // the object anew, and the two values must still compare equal.
  const auto results = Run("local a = Probe.Again() return a:Next(), a == Probe.Again()");
  EXPECT_EQ(results[0].AsInteger(), 11);
  EXPECT_TRUE(results[1].AsBool());
}

TEST_F(LuaSharedObject, AnEnumerationOfTheClassIsATableOfReadOnlyValuesInItsClassTable) {
  EXPECT_EQ(Run("return Counter.Colour.Green")[0].AsInteger(), 2);
  EXPECT_NE(RunFailing("Counter.Colour.Green = 3").find("read-only"), std::string::npos);
}

TEST_F(LuaSharedObject, WrongObjectsAndReadOnlyPropertiesAreScriptErrors) {
  // Next is called with a dot, so the argument takes the place of self and its class check can be
  // provoked with another object or nil.
  EXPECT_NE(RunFailing("local c = Counter.New(1) c.Next(Other.New())")
                .find("Counter expected, got Other"),
            std::string::npos);
  EXPECT_NE(RunFailing("local c = Counter.New(1) c.Next(nil)").find("Counter expected, got nil"),
            std::string::npos);
  EXPECT_NE(RunFailing("Counter.New(1).value = 3").find("property 'value' of Counter is read-only"),
            std::string::npos);
  EXPECT_NE(RunFailing("Counter.New(1).nothing = 3").find("Counter has no property 'nothing'"),
            std::string::npos);
  // A nil argument is a missing object where the parameter allows it.
  EXPECT_FALSE(Run("return Counter.Same(nil, Counter.New(1))")[0].AsBool());
}

// The surface check's lookups on shared objects: a method is a function, a property a value
// (writable with a setter); statics of the class table are not members of its objects, and a
// class never registered has none. No getter runs.
TEST_F(LuaSharedObject, FindSharedMemberTellsMethodsFromPropertiesOfTheObjects) {
  // Counts the getter calls; the lookup must tell that `count` is a value from its registration
  // alone, so this stays at zero.
  int getterRuns = 0;
  // Registered under a dotted name but looked up as plain `Numbered` in the table below: the
  // lookup goes by the last part.
  lua::SharedClassBinder<Numbered>(state_, "Game.Numbered").Property("count", [&](const Numbered&) {
    return ++getterRuns;
  });
  using lua::MemberForm;
  struct Case {
    const char* className;
    const char* name;
    MemberForm form;
    bool writable;
  } const cases[] = {
      {"Counter", "Next", MemberForm::Function, false},
      {"Counter", "value", MemberForm::Value, false},
      {"Counter", "step", MemberForm::Value, true},
      {"Counter", "New", MemberForm::Absent, false},
      {"Counter", "Colour", MemberForm::Absent, false},
      {"Numbered", "count", MemberForm::Value, false},
      {"Other", "Next", MemberForm::Absent, false},
      {"NeverBound", "Next", MemberForm::Absent, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.className) + "." + c.name);
    const lua::MemberReach reach = lua::FindSharedMember(state_, c.className, c.name);
    EXPECT_EQ(reach.form, c.form);
    EXPECT_EQ(reach.writable, c.writable);
  }
  EXPECT_EQ(getterRuns, 0);
}

}  // namespace
}  // namespace lua_testing
