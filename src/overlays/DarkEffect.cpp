/*
 * Turns the night switch into a spawned effect. DoDrakOn(true) makes the effect through
 * ResourceMgr and remembers it in effectObject; DoDrakOn(false) hands it back and clears the
 * reference. That reference is the only state between calls, so it decides whether a night call
 * has work to do.
 */
#include "overlays/DarkEffect.h"

#include <memory>

#include "platform/engine/core/Transform.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/serial/FieldBinding.h"
#include "resources/cache/ResourceMgr.h"

namespace orvessa {

const engine::TypeInfo& DarkEffect::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("DarkEffect", &DarkCtrl::StaticType(),
                          [] { return std::make_unique<DarkEffect>(); });
    info.AddField(engine::MakeField("prefabName", &DarkEffect::prefabName))
        .AddField(engine::MakeField("playParticle", &DarkEffect::playParticle));
    return info;
  }();
  return type;
}

void DarkEffect::DoDrakOn(bool toDark) {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!toDark) {
    if (effectObject && cache) cache->DestroyObj(effectObject.Get());
    effectObject = nullptr;
    return;
  }
  // A repeated night call must not make a second effect, since effectObject can hold just one to
  // give back by day.
  if (effectObject || !cache) return;
  engine::SceneObject* effect = cache->InstantiateObj("Prefabs/Effects/" + prefabName + ".prefab");
  // On failure effectObject stays empty, so the next night call tries again.
  if (!effect) return;
  effectObject = effect;
  engine::Transform* transform = effect->GetTransform();
  transform->SetParent(GetTransform(), false);
  transform->SetPosition(GetTransform()->Position());
  if (playParticle) {
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
  }
}

}  // namespace orvessa
