/*
 * Attaches a Lua script to a scene object and forwards calls to it. The registered luaPath field
 * is read once, at wake, and the resulting reference is looked up again on each forwarded call, so
 * a call before wake or after destruction ends in a warning and an empty result.
 */
#include "core/loading/SceneControllerBase.h"

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/gestures/FingerEvents.h"

namespace orvessa {

const engine::TypeInfo& SceneControllerBase::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SceneControllerBase", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SceneControllerBase>(); });
    info.AddField(engine::MakeField("luaPath", &SceneControllerBase::luaPath));
    return info;
  }();
  return type;
}

void SceneControllerBase::OnWake() {
  if (luaPath.empty()) return;
  // Changing luaPath after this point attaches nothing new, since no other method here reads it.
  luaBehaviour = LuaBehaviour::Create(GetSceneObject(), luaPath);
}

void SceneControllerBase::OnDestroy() {
  luaBehaviour = engine::Ref<LuaBehaviour>();
}

// Null tells the caller to skip the call; the warning is already logged. CallLuaFunction with func
// "Open" on an object named "Menu" logs "[SceneControllerBase]CallLuaFunction(Open): no script
// behaviour on Menu".
LuaBehaviour* SceneControllerBase::Behaviour(const char* operation, const std::string& func) const {
  LuaBehaviour* behaviour = luaBehaviour.Get();
  if (!behaviour) {
    engine::Debug::LogWarning(Format("[SceneControllerBase]{0}({1}): no script behaviour on {2}",
                                     operation, func, GetSceneObject()->GetName()));
  }
  return behaviour;
}

LuaBehaviour::Results SceneControllerBase::CallLuaSelfFunction(
    const std::string& func, const std::vector<lua::Value>& args) {
  LuaBehaviour* behaviour = Behaviour("CallLuaSelfFunction", func);
  return behaviour ? behaviour->CallSelfFunction(func, args) : std::nullopt;
}

LuaBehaviour::Results SceneControllerBase::CallLuaFunction(const std::string& func,
                                                           const std::vector<lua::Value>& args) {
  LuaBehaviour* behaviour = Behaviour("CallLuaFunction", func);
  return behaviour ? behaviour->CallLuaFunction(func, args) : std::nullopt;
}

void SceneControllerBase::OnFingerDown(engine::gestures::FingerDownEvent& /*fingerDown*/) {}

void SceneControllerBase::OnFingerUp(engine::gestures::FingerUpEvent& /*fingerUp*/) {}

}  // namespace orvessa
