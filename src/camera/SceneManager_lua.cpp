#include "camera/CameraSubsystem.h"
#include "camera/SceneManager.h"
#include "core/lua/LuaBehaviour.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSceneManager(lua::LuaState& state) {
  lua::ClassBinder<SceneManager>(state, "SceneManager")
      .Static("New", lua::ComponentConstructor<SceneManager>())
      .StaticField("Instance", [] { return SceneManager::Instance(); })
      .StaticField(
          "EnableIgnoreDelayTap", [] { return SceneManager::EnableIgnoreDelayTap; },
          [](bool enable) { SceneManager::EnableIgnoreDelayTap = enable; })
      .StaticField(
          "IgnoreDelayTapTime", [] { return SceneManager::IgnoreDelayTapTime; },
          [](float seconds) { SceneManager::IgnoreDelayTapTime = seconds; })
      .Method("UpdateLuaBehaviour", &SceneManager::UpdateLuaBehaviour)
      .Method("SetLuaBehaviour", &SceneManager::SetLuaBehaviour)
      .Property("luaBehaviour", &SceneManager::luaBehaviour)
      .Method("OnLodChanged", &SceneManager::OnLodChanged);
}

}  // namespace orvessa
