/*
 * Switches its object off on enable when a KSGame instance exists.
 */
#include "ui/components/HideSelfInPlay.h"

#include <memory>

#include "core/entry/KSGame.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

const engine::TypeInfo& HideSelfInPlay::StaticType() {
  static const engine::TypeInfo type = [] {
    return engine::TypeInfo("HideSelfInPlay", &engine::Behaviour::StaticType(),
                            [] { return std::make_unique<HideSelfInPlay>(); });
  }();
  return type;
}

void HideSelfInPlay::OnEnable() {
  // The check is made on each enable, so an object activated again during play is hidden again.
  if (!KSGame::Instance()) return;
  if (engine::SceneObject* object = GetSceneObject()) object->SetActive(false);
}

}  // namespace orvessa
