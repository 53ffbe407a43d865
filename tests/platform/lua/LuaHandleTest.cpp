/*
 * Checks how long handles to Lua tables and functions keep their registry slots, and what they do
 * when they cannot be used. Slots are counted for one state through state_ and overall through
 * lua::LiveReferenceCount, before and after handles go out of scope. The other tests take handles
 * that are empty, belong to a reset state or come from another state, and mostly expect a neutral
 * result with one log line or report.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LuaFixture.h"

namespace lua_testing {
namespace {

using LuaHandleTest = LuaFixture;

TEST_F(LuaHandleTest, CopiesShareOneRegistrySlotReleasedWithTheLastCopy) {
  Run("function f() return 1 end");
  // The overall count need not start at zero, so later checks compare against this base.
  const size_t base = lua::LiveReferenceCount();
  {
    lua::LuaFunction f = Function("f");
    EXPECT_EQ(state_.LiveReferenceCount(), 1u);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is counted.
    lua::LuaFunction copy = f;
    lua::Value asValue(copy);
    std::vector<lua::LuaFunction> more(5, f);
    // f, copy, asValue and the five vector elements all share the one slot.
    EXPECT_EQ(state_.LiveReferenceCount(), 1u);
    EXPECT_EQ(lua::LiveReferenceCount(), base + 1);
    EXPECT_TRUE(asValue.AsFunction().Call1());
  }
  EXPECT_EQ(state_.LiveReferenceCount(), 0u);
  EXPECT_EQ(lua::LiveReferenceCount(), base);
}

TEST_F(LuaHandleTest, NoSlotOutlivesItsValuesAfterManyCalls) {
  Run(R"(
    function make(n) return {n = n}, function() return n end, io.stdout end
    function consume(t, f) return t.n + f() end
  )");
  lua::LuaFunction make = Function("make");
  lua::LuaFunction consume = Function("consume");
  // Each pass drops its table, closure and io.stdout results, so a slot kept by mistake would add
  // up over 200 passes. The sum is n + n, for example 14 for i = 7.
  for (int i = 0; i < 200; ++i) {
    auto made = make.Call({lua::Value(i)});
    ASSERT_TRUE(made);
    auto sum = consume.Call({(*made)[0], (*made)[1]});
    ASSERT_TRUE(sum);
    EXPECT_EQ((*sum)[0].AsInteger(), 2 * i);
  }
  EXPECT_EQ(state_.LiveReferenceCount(), 2u);  // make and consume
}

// Every operation of a handle whose state is gone: one log line, a neutral result.
TEST_F(LuaHandleTest, HandlesOfARetiredStateRefuseEveryCallWithOneLine) {
  Run("t = {a = 1} function f() return true end");
  const lua::LuaTable t = Table("t");
  const lua::LuaFunction f = Function("f");
  // t and f are still held here, so both outlive the Lua state they came from.
  ASSERT_TRUE(state_.Reset());
  EXPECT_FALSE(t.IsValid());
  EXPECT_FALSE(f.IsValid());

  const std::vector<std::pair<std::string, std::function<bool()>>> operations = {
      {"Call", [&] { return !f.Call().has_value(); }},
      {"Call1", [&] { return !f.Call1(lua::Value(1)); }},
      {"Call2", [&] { return !f.Call2(lua::Value(1), lua::Value(2)); }},
      {"Get", [&] { return t.Get("a").IsNil(); }},
      {"Set", [&] { return !t.Set("a", lua::Value(2)); }},
      {"TryGet", [&] { return t.TryGet<int>("a", -1) == -1; }},
      {"ContainsKey", [&] { return !t.ContainsKey("a"); }},
      {"Length", [&] { return t.Length() == 0; }},
      {"ForEach",
       [&] {
         int visits = 0;
         t.ForEach([&](const lua::Value&, const lua::Value&) { ++visits; });
         return visits == 0;
       }},
  };
  for (const auto& [name, refused] : operations) {
    // Cleared for each operation, so that the single line counted belongs to it alone.
    log_.Clear();
    EXPECT_TRUE(refused()) << name;
    EXPECT_EQ(log_.CountContaining("closed or replaced"), 1) << name;
  }
  // Invoke signals failure by throwing, unlike the calls in the table, and still reports nothing.
  EXPECT_THROW(f.Invoke(), lua::LuaException);
  EXPECT_TRUE(reports_.empty());
  // Releasing the last copies after the reset touches nothing of the new state.
}

TEST_F(LuaHandleTest, EmptyHandlesReadAsNilAndRefuseCalls) {
  const lua::LuaFunction none;
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_TRUE(lua::Value(none).IsNil());
  EXPECT_FALSE(none.Call1());
  EXPECT_EQ(log_.CountContaining("empty"), 1);
}

TEST_F(LuaHandleTest, AHandleOfAnotherStateIsReportedNotPassed) {
  lua::LuaState other;
  other.DoString("shared = {}");
  // Declared after other, so the handle is destroyed before its state.
  const lua::LuaTable foreign = other.GetGlobal("shared").AsTable();
  Run("function f(x) called = true end");
  EXPECT_FALSE(Function("f").Call1(lua::Value(foreign)));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0].message, ::testing::HasSubstr("another Lua state"));
  // The call was refused before f started, so its assignment did not happen.
  EXPECT_TRUE(Global("called").IsNil());
}

}  // namespace
}  // namespace lua_testing
