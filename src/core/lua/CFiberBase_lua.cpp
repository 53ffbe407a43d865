#include <memory>
#include <utility>

#include "core/CoreSubsystem.h"
#include "core/lua/CFiberBase_lua.h"
#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A composite wait is an object of a C++ class derived from CFiberBase. Its routines cannot
// run in Lua, so Wait and DoRun start theirs on the fibre scheduler's component and give the
// script the handle; StartCoroutine runs a Lua function there the same way.
void RegisterCFiberBase(lua::LuaState& state) {
  lua::SharedClassBinder<CFiberBase>(state, "CFiberBase")
      .Static("StartCoroutine",
              [](engine::Routine routine) {
                return HandleId(CFiberBase::StartCoroutine(std::move(routine)));
              })
      .Method("Wait",
              [](CFiberBase& fiber) { return HandleId(CFiberBase::StartCoroutine(fiber.Wait())); })
      .Method("DoRun",
              [](CFiberBase& fiber) { return HandleId(CFiberBase::StartCoroutine(fiber.DoRun())); })
      .Property(
          "IsFinish", [](const CFiberBase& fiber) { return fiber.IsFinish; },
          [](CFiberBase& fiber, bool finished) { fiber.IsFinish = finished; });
}

}  // namespace orvessa
