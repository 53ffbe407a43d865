// The world's short-lived map effects: creatures of the "Effect" group with ids from the
// creature counter, removed by the scripts or by a timer in scaled time.

#include <string>

#include "core/helper/TextFormat.h"
#include "core/lua/CWaitCo.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/components/Anim_Widget.h"
#include "world/World.h"
#include "world/objects/ProceduralCreature.h"

namespace orvessa {

void World::StartEffectTimer(int64_t id, float destroyTime) {
  if (destroyTime <= 0.0f) return;
  // Ids are never handed out twice, so a timer that outlives its effect removes nothing else;
  // RemoveEffect then writes the missing-creature warnings.
  CWaitCo::TimeCallback(destroyTime, [id] { RemoveEffect(id); });
}

int64_t World::PlayEffect(const std::string& prefab, int32_t x, int32_t y, float destroyTime,
                          float scale, bool alwaysInSight) {
  const int64_t id = ++CreatureMaxID;
  Instance()->AddCreature(EffectTipKey, id, Coord2Pos(x, y, 0), prefab, scale, "", alwaysInSight);
  StartEffectTimer(id, destroyTime);
  return id;
}

int64_t World::PlayEffect(const std::string& prefab, const engine::Vector3& worldPosition,
                          float destroyTime, float scale) {
  return PlayEffectHasCallback(prefab, worldPosition, destroyTime, scale, "");
}

int64_t World::PlayEffectHasCallback(const std::string& prefab,
                                     const engine::Vector3& worldPosition, float destroyTime,
                                     float scale, const std::string& loadedEvt) {
  const int64_t id = ++CreatureMaxID;
  Instance()->AddCreature(EffectTipKey, id, worldPosition, prefab, scale, loadedEvt, false);
  StartEffectTimer(id, destroyTime);
  return id;
}

void World::RemoveEffect(int64_t id) {
  Instance()->RemoveCreatureByID(EffectTipKey, id);
}

void World::PlayEffectAnim(int64_t id, const lua::LuaTable& param) {
  const std::shared_ptr<ProceduralCreature> effect = Instance()->FindCreature(EffectTipKey, id);
  if (!effect) {
    engine::Debug::LogWarning(Format("Target effect not found. {0} \n", id));
    return;
  }
  engine::SceneObject* mainObject = effect->MainObject();
  if (!mainObject) {
    engine::Debug::LogWarning(Format("Target effect missing mainObject. {0} \n", id));
    return;
  }
  Anim_Widget* animation = mainObject->GetComponentInChildren<Anim_Widget>(true);
  if (!animation) {
    engine::Debug::LogWarning(
        Format("PlayEffectAnim failed, Target effect not found Anim_Widget. {0} \n", id));
    return;
  }
  const bool fadeOut = param.IsValid() && param.TryGet<bool>("FadeOut", false);
  if (fadeOut) {
    animation->FadeOut();
  } else {
    animation->FadeIn();
  }
}

}  // namespace orvessa
