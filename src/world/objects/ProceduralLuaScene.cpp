// The scene object helpers of scripted streamed objects: colliders and fades.

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "world/objects/ProceduralLua.h"

namespace orvessa {

void ProceduralLua::EnableBoxCollider(engine::SceneObject* r, bool isEnabled) {
  if (!r) return;
  for (engine::BoxCollider* collider : r->GetComponentsInChildren<engine::BoxCollider>(true)) {
    collider->SetEnabled(isEnabled);
  }
}

void ProceduralLua::FadeIn(engine::SceneObject* ob, bool /*isFadeIn*/,
                           const FadeEndCall& endCallback) {
  if (endCallback) endCallback(ob);
}

}  // namespace orvessa
