#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <lua.hpp>

#include "platform/engine/routine/RoutineStepper.h"
#include "platform/engine/routine/Yield.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/Reference.h"
#include "platform/lua/Value.h"

namespace lua {

// Runs a Lua function as a routine body in a coroutine of its own (see ToRoutine in
// Delegates.h for the yields). The coroutine is made on the first step and held in the
// registry while the routine runs, so the collector leaves it alone; it is released when
// the routine ends or is dropped.
class LuaRoutineStepper final : public engine::RoutineStepper {
 public:
  LuaRoutineStepper(LuaFunction body, std::vector<Value> args);

  std::optional<engine::Yield> Step() override;

 private:
  // Starts or resumes the coroutine; the wait it yielded, or nullopt once it ended.
  std::optional<engine::Yield> Resume(StateCore& core);
  static engine::Yield WaitFor(lua_State* thread);

  LuaFunction body_;
  std::vector<Value> args_;
  std::shared_ptr<Reference> thread_;
  lua_State* coroutine_ = nullptr;
  bool ended_ = false;
};

}  // namespace lua
