/*
 * Exercises the Lua state itself: running text and precompiled chunks, reading and writing
 * globals, reporting errors, collecting garbage, and resetting or closing. Failures surface as
 * LuaException carrying a message and, for runtime errors, a traceback, and the state must stay
 * usable afterwards. Generation numbers tell one opened state from another, with zero for a closed
 * one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LuaFixture.h"

namespace lua_testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

using LuaStateTest = LuaFixture;

TEST_F(LuaStateTest, ChunkResultsComeBackInOrder) {
  // The nil in the middle takes up a place of its own, so four results come back and 4.5 stays at
  // index 3.
  const auto results = Run("return 1, 'two', nil, 4.5");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_EQ(results[1].AsString(), "two");
  EXPECT_TRUE(results[2].IsNil());
  EXPECT_EQ(results[3].AsNumber(), 4.5);
}

TEST_F(LuaStateTest, SyntaxAndRuntimeErrorsThrowWithTheChunkName) {
  try {
    // The leading '=' is Lua's convention for using the rest of the chunk name as it stands, hence
    // messages that begin with "Init:1:".
    state_.DoString("local x = = 1", "=Init");
    FAIL() << "no error";
  } catch (const lua::LuaException& error) {
    EXPECT_THAT(error.what(), StartsWith("Init:1:"));
    // A syntax error is found before anything runs, so there is no call stack to trace.
    EXPECT_TRUE(error.Traceback().empty());
  }
  try {
    state_.DoString("local t = nil\nreturn t.field", "=Init");
    FAIL() << "no error";
  } catch (const lua::LuaException& error) {
    EXPECT_THAT(error.what(), HasSubstr("Init:2: attempt to index a nil value"));
    EXPECT_THAT(error.Traceback(), StartsWith("stack traceback:"));
  }
  // The state stays usable after both.
  EXPECT_EQ(Run("return 7")[0].AsInteger(), 7);
}

TEST_F(LuaStateTest, DoBufferRunsPrecompiledChunksThatDoStringRefuses) {
  // The dumped function is later run as a chunk without arguments, so `a` is nil and the result is
  // 20 + 22 = 42.
  const std::string binary =
      Run("return string.dump(function(a) return (a or 20) + 22 end)")[0].AsString();
  // Lua's precompiled chunks begin with this signature, which is how they are told from source
  // text.
  ASSERT_EQ(binary.substr(0, 4), "\x1bLua");
  EXPECT_EQ(state_.DoBuffer(binary, "=dumped")[0].AsInteger(), 42);
  EXPECT_EQ(state_.DoBuffer("return 'text'", "=text")[0].AsString(), "text");
  EXPECT_THROW(state_.DoString(binary, "=dumped"), lua::LuaException);
}

TEST_F(LuaStateTest, GlobalsGoThroughTheGlobalsMetatable) {
  state_.SetGlobal("answer", lua::Value(42));
  EXPECT_EQ(Run("return answer")[0].AsInteger(), 42);
  // The global is never set, so GetGlobal can only get this text by honouring __index; a raw read
  // would give nil.
  Run("setmetatable(_G, {__index = function(_, key) return 'default ' .. key end})");
  EXPECT_EQ(state_.GetGlobal("missing").AsString(), "default missing");
  Run("setmetatable(_G, {__index = function(_, key) error('strict: ' .. key) end})");
  EXPECT_THROW(state_.GetGlobal("missing"), lua::LuaException);
}

TEST_F(LuaStateTest, FullCollectionFreesGarbageMemory) {
  const double before = state_.MemoryKB();
  EXPECT_GT(before, 0.0);
  // Each string is different, so none are shared and the table really grows memory; the 100 KB
  // margins leave room for other allocations.
  Run("big = {} for i = 1, 20000 do big[i] = tostring(i) .. 'padding' end");
  const double grown = state_.MemoryKB();
  EXPECT_GT(grown, before + 100.0);
  Run("big = nil");
  state_.FullGC();
  EXPECT_LT(state_.MemoryKB(), grown - 100.0);
}

TEST_F(LuaStateTest, EveryStateAndResetHasItsOwnGeneration) {
  lua::LuaState other;
  const uint64_t first = state_.Generation();
  EXPECT_NE(first, 0u);
  EXPECT_NE(other.Generation(), first);
  // Reset leaves an open state, but with a new generation, so anything remembering the old number
  // can tell that its state is gone.
  ASSERT_TRUE(state_.Reset());
  EXPECT_TRUE(state_.IsOpen());
  EXPECT_NE(state_.Generation(), first);
  EXPECT_NE(state_.Generation(), other.Generation());
  EXPECT_TRUE(other.Close());
  EXPECT_EQ(other.Generation(), 0u);
  EXPECT_THROW(other.DoString("return 1"), lua::LuaException);
}

TEST_F(LuaStateTest, StateIsNotClosedFromInsideItsOwnCall) {
  // The call comes from a running chunk, whose stack closing would destroy. Close therefore
  // answers false and logs, and the chunk finishes normally.
  lua::ClassBinder<>(state_, "Env").Static("Close", [this] { return state_.Close(); });
  EXPECT_FALSE(Run("return Env.Close()")[0].AsBool());
  EXPECT_EQ(log_.CountContaining("LuaState.Close refused"), 1);
  EXPECT_TRUE(state_.IsOpen());
  EXPECT_EQ(Run("return 1")[0].AsInteger(), 1);
}

}  // namespace
}  // namespace lua_testing
