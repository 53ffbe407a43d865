#pragma once

// The game's scripting set-up for the fixtures of the suites that link the system. Header-only,
// like the other Lua helpers.

#include <string>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/lua/ErrorReporter.h"
#include "platform/lua/LuaState.h"

namespace testing_support {

// While it lives, `state` is the state the game's scripts run in: every subsystem registered,
// their bindings installed in it, and it is the toolkit's Lua state (the one before comes back
// when the scope goes). With `failOnScriptErrors`, a script error that reaches the binding
// layer's reporter fails the running test. Declare it after the state.
class GameScriptScope {
 public:
  explicit GameScriptScope(lua::LuaState& state, bool failOnScriptErrors = false)
      : previous_(orvessa::ToolkitLuaState()), reportsErrors_(failOnScriptErrors) {
    if (reportsErrors_) {
      lua::SetErrorReporter([](const std::string& message, const std::string& traceback) {
        ADD_FAILURE() << "script error: " << message << "\n" << traceback;
      });
    }
    orvessa::SetToolkitLuaState(&state);
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(state);
  }
  ~GameScriptScope() {
    if (reportsErrors_) lua::SetErrorReporter(nullptr);
    orvessa::SetToolkitLuaState(previous_);
  }
  GameScriptScope(const GameScriptScope&) = delete;
  GameScriptScope& operator=(const GameScriptScope&) = delete;

 private:
  lua::LuaState* previous_;
  bool reportsErrors_;
};

}  // namespace testing_support
