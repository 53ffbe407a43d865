#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "support/PlayerFixture.h"
#include "support/lua/LuaTestHelpers.h"

namespace orvessa_testing {

// A fresh player and a fresh Lua state with every script binding, used by the toolkit as its
// script state while the test runs (the state it had before is put back afterwards). Errors that
// reach the Lua call layer's reporter are collected in `reports_`, engine log lines in `log_`. At
// teardown the toolkit's and the cookie store's process state is put back and, after a full
// collection, the state must hold no counted reference.
class ScriptFixture : public testing_support::PlayerFixture {
 protected:
  using Report = testing_support::ScriptErrorReport;

  ScriptFixture();
  ~ScriptFixture() override;
  void TearDown() override;

  // Runs a chunk and returns its results; fails the test on an error.
  std::vector<lua::Value> Run(const std::string& chunk);
  // Runs `body` inside a function under pcall; its error message, "" when it did not fail.
  std::string ErrorOf(const std::string& body);
  lua::Value Global(const std::string& name) { return state_.GetGlobal(name); }
  // A new object under `parent` (a root when none), known to the scripts by its name.
  engine::SceneObject* Make(const std::string& name, engine::SceneObject* parent = nullptr);

  lua::LuaState state_;
  std::vector<Report> reports_;

 private:
  testing_support::ScriptErrorCapture errorCapture_{reports_};
  lua::LuaState* previousState_ = nullptr;
};

}  // namespace orvessa_testing
