/*
 * Shows a replacement sprite on up to two targets while the component is enabled and puts the
 * original back when it is disabled or destroyed. The replacement comes either directly from
 * Resources or from a cached prefab instance whose PrefabSpriteRecoder carries it. Such an
 * instance is held in prefabOb for as long as its sprite is in use, then handed back to the cache.
 */
#include "sprites/SelfSpriteReplace.h"

#include <memory>

#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/serial/FieldBinding.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/PrefabSpriteRecoder.h"

namespace orvessa {

const engine::TypeInfo& SelfSpriteReplace::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("SelfSpriteReplace", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<SelfSpriteReplace>(); });
    info.AddField(engine::MakeField("target", &SelfSpriteReplace::target))
        .AddField(engine::MakeField("target3D", &SelfSpriteReplace::target3D))
        .AddField(engine::MakeField("originSprite", &SelfSpriteReplace::originSprite))
        .AddField(engine::MakeField("resType", &SelfSpriteReplace::resType))
        .AddField(engine::MakeField("assetPath", &SelfSpriteReplace::assetPath));
    return info;
  }();
  return type;
}

void SelfSpriteReplace::OnStart() {
  // An original set in the scene is kept. Otherwise it is read from the targets, and target wins
  // over target3D because it is read last.
  if (!originSprite) {
    if (target3D && target3D->GetSprite()) originSprite = target3D->GetSprite();
    if (target && target->GetSprite()) originSprite = target->GetSprite();
  }
  isStarted = true;
  UpdateSprite();
}

// The enable that precedes the first tick does nothing: the original has not been captured yet,
// and OnStart makes the first update itself.
void SelfSpriteReplace::OnEnable() {
  if (isStarted) UpdateSprite();
}

void SelfSpriteReplace::OnDisable() {
  RevertSprite();
}

void SelfSpriteReplace::OnDestroy() {
  RevertSprite();
}

void SelfSpriteReplace::UpdateSprite() {
  // The previous instance goes back first, so at most one is held however often this runs.
  DropCarrier();
  engine::Sprite* sprite = nullptr;
  if (resType == ResoucesType::FromResouces) {
    sprite = engine::Resources::Load<engine::Sprite>(assetPath);
  } else {
    ResourceMgr* cache = ResourceMgr::Instance();
    if (!cache) {
      engine::Debug::LogWarning("SelfSpriteReplace: no asset cache to load " + assetPath + " from");
    }
    engine::SceneObject* instance = cache ? cache->InstantiateObj(assetPath) : nullptr;
    if (instance) {
      const auto* carrier = instance->GetComponent<PrefabSpriteRecoder>();
      sprite = carrier ? carrier->sprite.Get() : nullptr;
      // An instance without a usable sprite is returned at once, and the targets keep what they
      // are showing.
      if (!sprite) {
        cache->DestroyObj(instance);
        engine::Debug::LogWarning("Not found sprite from ReplacePrefab, prefab:" + assetPath +
                                  " in " + KEGUITools::GetHierarchy(GetSceneObject()) + "\n");
        return;
      }
      // Held from here on, so that a later update or revert can return it.
      prefabOb = engine::Ref<engine::SceneObject>(instance);
    }
  }
  ShowSprite(sprite);
}

void SelfSpriteReplace::RevertSprite() {
  // During shutdown neither the targets nor the cache are touched.
  if (KResourceModule::ApplicationIsQuitting) return;
  // The original goes back before the carrier is dropped, so the targets no longer show the
  // carrier's sprite when its instance is returned. Destroying after disabling repeats this
  // harmlessly, as prefabOb is empty by then.
  if (isStarted && originSprite) ShowSprite(originSprite.Get());
  DropCarrier();
}

void SelfSpriteReplace::ShowSprite(engine::Sprite* sprite) {
  if (target3D) target3D->SetSprite(engine::Ref<engine::Sprite>(sprite));
  if (target) target->SetSprite(engine::Ref<engine::Sprite>(sprite));
}

void SelfSpriteReplace::DropCarrier() {
  engine::SceneObject* held = prefabOb.Get();
  // Cleared before the instance is destroyed, so a call arriving meanwhile finds nothing to drop a
  // second time.
  prefabOb = engine::Ref<engine::SceneObject>();
  if (!held) return;
  if (ResourceMgr* cache = ResourceMgr::Instance()) {
    cache->DestroyObj(held);
  } else {
    // With no cache left to take the instance back, it is destroyed directly.
    engine::Destroy(held);
  }
}

}  // namespace orvessa
