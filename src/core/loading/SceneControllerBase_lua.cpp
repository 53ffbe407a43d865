/*
 * Exposes the scene controller to Lua: construction, both public fields, the two forwarding calls
 * and the finger handlers. Writing luaBehaviour from a script redirects later forwarded calls,
 * because the controller reads that reference on each call, while writing luaPath only matters
 * before wake.
 */
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/loading/SceneControllerBase.h"
#include "core/lua/bindings/GestureTypes.h"
#include "platform/gestures/FingerEvents.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSceneControllerBase(lua::LuaState& state) {
  using C = SceneControllerBase;
  using lua::Value;
  // The results of a table function come back as one array (nil when nothing was called).
  lua::ClassBinder<C>(state, "SceneControllerBase")
      .Static("New", lua::ComponentConstructor<C>())
      .Property(
          "luaPath", [](const C& controller) { return controller.luaPath; },
          [](C& controller, const std::string& path) { controller.luaPath = path; })
      .Property(
          "luaBehaviour", [](const C& controller) { return controller.luaBehaviour.Get(); },
          [](C& controller, LuaBehaviour* behaviour) { controller.luaBehaviour = behaviour; })
      .Method("CallLuaSelfFunction",
              [](C& controller, const std::string& func, const std::vector<Value>& args) {
                // The controller's table goes in ahead of args here, so a script passes only the
                // arguments that follow self.
                return controller.CallLuaSelfFunction(func, args);
              })
      .Method("CallLuaFunction",
              [](C& controller, const std::string& func, const std::vector<Value>& args) {
                // No table is added on this path; a function that expects self must get it inside
                // args.
                return controller.CallLuaFunction(func, args);
              })
      .Method("OnFingerDown", &C::OnFingerDown)
      .Method("OnFingerUp", &C::OnFingerUp);
}

}  // namespace orvessa
