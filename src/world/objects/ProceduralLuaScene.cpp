// The scene object helpers of scripted streamed objects: colliders and fades.

#include "overlays/AnimS_FadeSimple.h"
#include "platform/engine/core/Ref.h"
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

void ProceduralLua::FadeIn(engine::SceneObject* ob, bool isFadeIn, const FadeEndCall& endCallback) {
  AnimS_FadeSimple* fade = ob ? ob->GetComponent<AnimS_FadeSimple>() : nullptr;
  if (!fade) {
    if (endCallback) endCallback(ob);
    return;
  }
  // Starting a fade drops the listeners of earlier fades, so only this callback runs.
  if (isFadeIn) {
    fade->FadeIn();
  } else {
    fade->FadeOut();
  }
  if (!endCallback) return;
  // The object may be gone when the fade ends; the callback then gets none.
  const engine::Ref<engine::SceneObject> target(ob);
  fade->OnFadeFinished().AddListener([endCallback, target] { endCallback(target.Get()); });
}

}  // namespace orvessa
