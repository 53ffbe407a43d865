#include "battle/SkillEffectMgr.h"

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "resources/cache/ResourceMgr.h"
#include "sprites/SafeAssetName.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

void SkillEffectMgr::Create(int32_t skillId, engine::Transform* owner) {
  if (skillId <= 0 || !owner) {
    Log::Error("Error: Create skill fail!skillID={0}, ownerRoot={1}", skillId,
               owner ? owner->GetName() : std::string());
    return;
  }
  // The cache would retry an empty path many times before answering with nothing.
  if (templatePath_.empty()) {
    engine::Debug::LogWarning(Format(
        "SkillEffectMgr.Create: no effect template is set; skill {0} gets no effect", skillId));
    return;
  }
  if (!IsSafeAssetPath(templatePath_, "SkillEffectMgr.Create")) return;
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    Log::Error("SkillEffectMgr.Create: no asset cache for skill {0}", skillId);
    return;
  }
  const engine::Ref<engine::Transform> ownerRef(owner);
  cache->InstantiateAsyncSlack(templatePath_, [this, skillId, ownerRef](engine::Object* instance) {
    OnArrived(skillId, ownerRef, instance);
  });
}

void SkillEffectMgr::OnArrived(int32_t skillId, const engine::Ref<engine::Transform>& owner,
                               engine::Object* instance) {
  auto* effect = dynamic_cast<engine::SceneObject*>(instance);
  if (!effect) return;
  engine::Transform* parent = owner.Get();
  if (!parent) {
    // Nobody to hang it under: kept nowhere, so it goes back rather than stay in the scene.
    ReturnToAssetCache(effect);
    return;
  }
  // Checked before the effect is hung anywhere, so a refused one leaves nothing behind.
  if (const auto found = m_skiiEffectDict.find(skillId); found != m_skiiEffectDict.end()) {
    Log::Error("SkillEffectMgr.Create: skill {0} already has an effect", skillId);
    ReturnToAssetCache(effect);
    return;
  }
  effect->SetName(Format("skill_{0}", skillId));
  effect->GetTransform()->SetParent(parent);
  effect->GetTransform()->SetLocalScale(engine::Vector3::One());
  m_skiiEffectDict.emplace(skillId, engine::Ref<engine::SceneObject>(effect));
}

void SkillEffectMgr::Destroy(int32_t skillId) {
  const auto found = m_skiiEffectDict.find(skillId);
  if (found == m_skiiEffectDict.end()) return;
  if (engine::SceneObject* effect = found->second.Get()) ReturnToAssetCache(effect);
  m_skiiEffectDict.erase(found);
}

}  // namespace orvessa
