#include "camera/SceneManager.h"

#include <memory>

#include "core/lua/LuaBehaviour.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

const engine::TypeInfo& SceneManager::StaticType() {
  static const engine::TypeInfo type("SceneManager", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SceneManager>(); });
  return type;
}

SceneManager* SceneManager::Instance() {
  return instance.Get();
}

void SceneManager::UpdateLuaBehaviour() {
  SetLuaBehaviour(GetSceneObject()->GetComponent<LuaBehaviour>());
}

void SceneManager::SetLuaBehaviour(LuaBehaviour* behaviour) {
  _luaBehaviour = engine::Ref<LuaBehaviour>(behaviour);
}

LuaBehaviour* SceneManager::luaBehaviour() const {
  return _luaBehaviour.Get();
}

void SceneManager::OnLodChanged(int oldLv, int newLv) {
  if (LuaBehaviour* behaviour = _luaBehaviour.Get()) {
    behaviour->CallSelfFunction("OnLodChanged", {lua::Value(oldLv), lua::Value(newLv)});
  }
}

void SceneManager::OnWake() {
  if (!instance) instance = engine::Ref<SceneManager>(this);
}

void SceneManager::OnDestroy() {
  _luaBehaviour = nullptr;
  if (instance.Get() == this) instance = nullptr;
}

}  // namespace orvessa
