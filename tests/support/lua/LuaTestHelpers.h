#pragma once

// Lua helpers shared by the fixtures of the suites that link the binding layer. Header-only:
// the support library itself is linked into suites without Lua too.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lua/ErrorReporter.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/StateCore.h"
#include "platform/lua/Value.h"

namespace testing_support {

// One error that reached the binding layer's reporter.
struct ScriptErrorReport {
  std::string message;
  std::string traceback;
};

// While it lives, every error that reaches the binding layer's reporter is appended to
// `reports`; the reporter is removed when it goes. Declare it after the vector it fills.
class ScriptErrorCapture {
 public:
  explicit ScriptErrorCapture(std::vector<ScriptErrorReport>& reports) {
    lua::SetErrorReporter([&reports](const std::string& message, const std::string& traceback) {
      reports.push_back({message, traceback});
    });
  }
  ~ScriptErrorCapture() { lua::SetErrorReporter(nullptr); }
  ScriptErrorCapture(const ScriptErrorCapture&) = delete;
  ScriptErrorCapture& operator=(const ScriptErrorCapture&) = delete;
};

// Runs a chunk named "test" and returns its results; a Lua error fails the test and gives none.
inline std::vector<lua::Value> RunChunk(lua::LuaState& state, const std::string& chunk) {
  try {
    return state.DoString(chunk, "=test");
  } catch (const lua::LuaException& error) {
    ADD_FAILURE() << "chunk failed: " << error.what() << "\n" << error.Traceback();
    return {};
  }
}

// Fails the test when the state, after a full collection, still holds counted references: the
// registry slots of handles that were never released. A closed state holds none.
inline void ExpectNoCountedReferences(lua::LuaState& state) {
  if (!state.IsOpen()) return;
  state.FullGC();
  EXPECT_EQ(state.LiveReferenceCount(), 0u) << "counted references left behind";
}

// The same over every Lua state of the process; the caller collects its states first.
inline void ExpectNoCountedReferencesInAnyState() {
  EXPECT_EQ(lua::LiveReferenceCount(), 0u) << "counted references left behind";
}

}  // namespace testing_support
