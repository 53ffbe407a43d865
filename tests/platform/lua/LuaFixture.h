#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lua/Lua.h"
#include "support/LogCapture.h"
#include "support/lua/LuaTestHelpers.h"

namespace lua_testing {

// A fresh Lua state per test. Errors that reach the error reporter are collected in
// `reports`; engine log lines in `log`. At teardown, after a full collection, the state
// must hold no registry slots for handles (the test's own handles are gone by then).
class LuaFixture : public ::testing::Test {
 protected:
  using Report = testing_support::ScriptErrorReport;

  void TearDown() override;

  // Runs a chunk named "test" and returns its results; fails the test on an error.
  std::vector<lua::Value> Run(const std::string& chunk);
  // Runs a chunk that must fail; returns the error message.
  std::string RunFailing(const std::string& chunk);
  lua::Value Global(const std::string& name) { return state_.GetGlobal(name); }
  lua::LuaFunction Function(const std::string& name) { return Global(name).AsFunction(); }
  lua::LuaTable Table(const std::string& name) { return Global(name).AsTable(); }

  lua::LuaState state_;
  std::vector<Report> reports_;
  testing_support::LogCapture log_;

 private:
  testing_support::ScriptErrorCapture errorCapture_{reports_};
};

}  // namespace lua_testing
