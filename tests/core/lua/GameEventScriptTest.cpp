/*
 * Checks the event bus and its argument types across the Lua and C++ boundary, in both directions:
 * C++ raises events that Lua callbacks receive, and Lua raises events that a C++ callback
 * receives. Arrays change form on the way, so the tests look at what each side finds in `args`.
 * The bus is static and shared between tests, so the fixture empties it after each one.
 */
#include <any>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "core/lua/EnumGameEvent.h"
#include "core/lua/EventArgs.h"
#include "core/lua/GameEventMgr.h"

namespace orvessa_testing {
namespace {

using orvessa::EnumGameEvent;
using orvessa::GameEventMgr;
using ::testing::HasSubstr;

// The internal event bus and the event argument types as the scripts reach them.
class GameEventScript : public ScriptFixture {
 protected:
  ~GameEventScript() override { GameEventMgr::Clear(); }
  void TearDown() override {
    // Also drops the C++ callbacks, one of which holds a reference to a local of its test that is
    // gone by now.
    Run("GameEventMgr.Clear()");  // lets go of the script's callbacks before the leak check
    ScriptFixture::TearDown();
  }
};

TEST_F(GameEventScript, ScriptCallbacksReceiveEngineArraysAndAreRemovedByFunction) {
  Run(R"(
    seen = {}
    onCreate = function(e) seen[#seen + 1] = e.args and e.args[1] or 'none' end
    added = GameEventMgr.Add(EnumGameEvent.SkillCreate, onCreate)
    again = GameEventMgr.Add(EnumGameEvent.SkillCreate, onCreate)
  )");
  EXPECT_TRUE(Global("added").AsBool());
  EXPECT_FALSE(Global("again").AsBool());
  // The C++ string at position 0 arrives in Lua as `args[1]`, already an ordinary Lua string.
  EXPECT_TRUE(GameEventMgr::Call(EnumGameEvent::SkillCreate, {std::any(std::string("fireball"))}));
  EXPECT_TRUE(GameEventMgr::Call(EnumGameEvent::SkillCreate, {}));
  // The Call after Remove would add a third entry, so a count of 2 shows that passing the same
  // function was enough to take it off.
  const auto results = Run(R"(
    local removed = GameEventMgr.Remove(EnumGameEvent.SkillCreate, onCreate)
    GameEventMgr.Call(EnumGameEvent.SkillCreate, {'after removal'})
    return seen[1], seen[2], #seen, removed, EnumGameEvent.SkillCreate
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsString(), "fireball");
  EXPECT_EQ(results[1].AsString(), "none");  // an empty array carries no args
  EXPECT_EQ(results[2].AsInteger(), 2);
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_EQ(results[4].AsInteger(), static_cast<int>(EnumGameEvent::SkillCreate));
  EXPECT_THAT(ErrorOf("GameEventMgr.RemoveAll(99)"), HasSubstr("no value 99"));
}

TEST_F(GameEventScript, ArgumentTablesAndScriptArraysReachEngineCallbacks) {
  std::string received;
  GameEventMgr::EventCallback engineSide([&received](const orvessa::GEventArgs& args) {
    // Elements of a script's array arrive as lua::Value inside std::any and must be cast to that
    // type; a cast to std::string would throw.
    received = args.args ? std::any_cast<lua::Value>(args.args->at(0)).AsString() : "none";
  });
  GameEventMgr::Add(EnumGameEvent::MapTroopsCreate, engineSide);
  const auto results = Run(R"(
    GameEventMgr.Call(EnumGameEvent.MapTroopsCreate, GEventArgs.New({'typed'}))
    local sequence = GameEventMgr.SequenceEventArgs.New({})
    local wrapped = GameEventMgr.GetEventArgs({1, 2})
    return sequence.args == nil, #wrapped.args, GEventArgs.Empty == nil,
           GameEventMgr.Call(EnumGameEvent.MapTroopsRemove, {})
  )");
  EXPECT_EQ(received, "typed");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_TRUE(results[0].AsBool());
  // GetEventArgs wraps a two-element table with both elements kept, while the empty table given to
  // SequenceEventArgs above leaves `args` nil.
  EXPECT_EQ(results[1].AsInteger(), 2);
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_FALSE(results[3].AsBool());  // nobody ever touched that event
  // A bare table works as well as a GEventArgs made by the script; the callback gets its elements
  // the same way.
  Run("GameEventMgr.Call(EnumGameEvent.MapTroopsCreate, {'plain'})");
  EXPECT_EQ(received, "plain");
}

TEST_F(GameEventScript, AnEventsParameterListReadsByPosition) {
  // Lives on the stack and reaches Lua as a plain object pointer, so the global is set to nil at
  // the end of the test, while the object still exists.
  orvessa::EventArgs params({lua::Value(int64_t{3}), lua::Value("name")});
  state_.SetGlobal("params", lua::Value(static_cast<engine::Object*>(&params)));
  const auto results = Run("return params:Count(), params:At(1), params:At(5), #params:Params()");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  // Positions count from 0, so At(1) is the second parameter; a position past the end gives nil
  // instead of an error.
  EXPECT_EQ(results[1].AsString(), "name");
  EXPECT_TRUE(results[2].IsNil());
  EXPECT_EQ(results[3].AsInteger(), 2);
  Run("params = nil");
}

}  // namespace
}  // namespace orvessa_testing
