/*
 * Registers the scheduler CFiber as a script class: scripts reach the running scheduler through
 * the static field Instance, start a Lua function on it with PlayCoroutine, control it with the
 * kill, pause and resume methods, and read or write its TimeScale.
 */
#include "core/CoreSubsystem.h"
#include "core/lua/CFiber.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCFiber(lua::LuaState& state) {
  lua::ClassBinder<CFiber>(state, "CFiber")
      .StaticField("Instance", [] { return CFiber::Instance(); })
      .Method("PlayCoroutine",
              [](CFiber& fiber, const lua::LuaFunction& function) {
                return fiber.PlayCoroutine(function);
              })
      .Method("KillCoroutine", &CFiber::KillCoroutine)
      .Method("PauseCoroutine", &CFiber::PauseCoroutine)
      .Method("ResumeCoroutine", &CFiber::ResumeCoroutine)
      .Property(
          "TimeScale", [](const CFiber& fiber) { return fiber.TimeScale; },
          [](CFiber& fiber, float scale) { fiber.TimeScale = scale; });
}

}  // namespace orvessa
