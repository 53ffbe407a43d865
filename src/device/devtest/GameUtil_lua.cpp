/*
 * Exposes the test-scene helper to Lua: its settings, the camera move, the start camera and the
 * quality presets. The camera move and the overlay are reached through the class, the rest through
 * an instance.
 */
#include <optional>

#include "device/DeviceSubsystem.h"
#include "device/devtest/GameUtil.h"
#include "device/diagnostics/EditorFpsWatcher.h"
#include "device/diagnostics/FpsWatcher_lua.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// The camera move's callback is optional (nil or left out).
void RegisterGameUtil(lua::LuaState& state) {
  using G = GameUtil;
  lua::ClassBinder<G> binder(state, "GameUtil");
  BindField(binder, "_showFps", &G::_showFps);
  BindField(binder, "_lastShowFps", &G::_lastShowFps);
  BindField(binder, "_startDistance", &G::_startDistance);
  BindField(binder, "_cityHallOffset", &G::_cityHallOffset);
  BindField(binder, "frameRate", &G::frameRate);
  // RenderWatcher is a getter that runs on reading, so the first script read can create the
  // overlay.
  binder.Static("New", lua::ComponentConstructor<G>())
      .StaticField("RenderWatcher", [] { return G::RenderWatcher(); })
      .Static("SetCameraPos2",
              [](const engine::Vector3& v, float time1, float distanceV, float time2,
                 const std::optional<lua::LuaFunction>& callback) {
                // A missing callback becomes an empty LuaFunction, so SetCameraPos2 has one
                // signature and leaves the empty case to CallGuarded.
                G::SetCameraPos2(v, time1, distanceV, time2, callback.value_or(lua::LuaFunction()));
              })
      .Method("SetStartCamera", &G::SetStartCamera)
      .Method("ChangeQualityFast", &G::ChangeQualityFast)
      .Method("ChangeQualityGood", &G::ChangeQualityGood)
      .Method("ChangeQualityBest", &G::ChangeQualityBest);
}

}  // namespace orvessa
