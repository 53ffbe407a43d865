#pragma once

// Lua helpers shared by the fixtures of the suites that link the binding layer. Header-only:
// the support library itself is linked into suites without Lua too.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lua/ErrorReporter.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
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

// Makes the scripts' complaint channels "printd", "warning" and "errord" record what they are
// given in the global list "said", as "<channel>:<text>".
inline void RecordComplaintChannels(lua::LuaState& state) {
  RunChunk(state, R"(
    said = {}
    function printd(text) said[#said + 1] = 'printd:' .. text end
    function warning(text) said[#said + 1] = 'warning:' .. text end
    function errord(text) said[#said + 1] = 'errord:' .. text end
  )");
}

// The strings a script gathered in the global list `name`, oldest first; the list starts again
// empty.
inline std::vector<std::string> TakeList(lua::LuaState& state, const std::string& name) {
  std::vector<std::string> lines;
  const lua::LuaTable table = state.GetGlobal(name).AsTable();
  for (int64_t i = 1; i <= table.Length(); ++i) lines.push_back(table.Get(i).AsString());
  RunChunk(state, name + " = {}");
  return lines;
}

// What the complaint channels recorded since the last call, oldest first; the record starts
// again empty.
inline std::vector<std::string> TakeComplaints(lua::LuaState& state) {
  return TakeList(state, "said");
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
