/*
 * Plays and stops status effects on own-city buildings and works out where they belong.
 * PlanStatusEffect turns the scripts' effect number into a plan without touching any state, and
 * SetEffect carries the plan out. One-shot effects get a destroy time and are not recorded, while
 * kept ones store their ids in the building's effectId and effectId1, which RemoveBuildEffect
 * needs to stop them. Positions come from GetBuildWorldPos, so SetMyCityId has to name the own
 * city beforehand.
 */
#include <memory>
#include <string>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "world/BuildEffectPlan.h"
#include "world/BuildEntity.h"
#include "world/BuildManager.h"
#include "world/ProceduralCity.h"
#include "world/World.h"

// The building manager's status effects, upgrade marks and building positions; all of them
// address the buildings of the own city.

namespace orvessa {

namespace build_effects_detail {

namespace {

// The mark of a lock or build-able sign for the sizes that have one.
std::string MarkForSize(int32_t buildSize, const char* normal, const char* small) {
  if (buildSize == 7) return normal;
  if (buildSize == 5) return small;
  return {};
}

float UpgradeScale(int32_t buildSize) {
  if (buildSize == 7) return 0.15f;
  if (buildSize == 9) return 0.25f;
  return 0.1f;
}

// An empty prefab gives back the default plan, the same result as an unknown effect type; this is
// how a size without a mark is handled. Otherwise destroyTime stays at the plan's default.
EffectPlan Kept(std::string prefab, float scale = 1.0f) {
  EffectPlan plan;
  if (prefab.empty()) return plan;
  plan.place = EffectPlace::KeptOnBuilding;
  plan.prefab = std::move(prefab);
  plan.scale = scale;
  return plan;
}

EffectPlan Once(EffectPlace place, std::string prefab, float destroyTime) {
  EffectPlan plan;
  plan.place = place;
  plan.prefab = std::move(prefab);
  plan.destroyTime = destroyTime;
  return plan;
}

}  // namespace

// For example, LOCKED with buildSize 5 gives a kept "Building/lock_1_2", while buildSize 9 has no
// mark and gives the default plan. luaScale counts for FIRE only and scaffoldPath for UPGRADING
// only; the other types ignore them.
EffectPlan PlanStatusEffect(int32_t effectType, int32_t buildSize, const std::string& scaffoldPath,
                            float luaScale) {
  using Type = BuildManager::EffectType;
  // The enum has a fixed underlying type, so the cast is defined for any int32_t. A number without
  // an enumerator, such as 42, matches no case and reaches the default plan at the end.
  switch (static_cast<Type>(effectType)) {
    case Type::SLEEP:
      return Kept(BuildManager::EFFECT_SELLP);
    case Type::UPGRADE_FINISH:
      return Once(EffectPlace::OnceAtBuilding, BuildManager::EFFECT_UPGRADE_FINISH, 1.0f);
    case Type::SMOKE_UPGRADE:
      return Once(EffectPlace::OnceAtBuilding, BuildManager::EFFECT_UPGRADE_SMOKE, 0.5f);
    case Type::FIRE:
      return Kept(BuildManager::EFFECT_FIRE, luaScale);
    case Type::UPGRADING: {
      // A buildSize of 9 gives scale 0.25, 7 gives 0.15 and any other 0.1; SetEffect plays the
      // scaffold at the same scale.
      EffectPlan plan = Kept(BuildManager::EFFECT_UPGRADING, UpgradeScale(buildSize));
      plan.scaffold = scaffoldPath;
      return plan;
    }
    case Type::LOCKED:
      return Kept(MarkForSize(buildSize, BuildManager::BUILD_LOCKED_NORMAL,
                              BuildManager::BUILD_LOCKED_SMALL));
    case Type::BUILD_ABLE:
      return Kept(
          MarkForSize(buildSize, BuildManager::BUILD_ABLE_NORMAL, BuildManager::BUILD_ABLE_SMALL));
    case Type::RESEARCH:
      return Kept(BuildManager::EFFECT_RESEARCH);
    case Type::TREAT:
      return Kept(BuildManager::EFFECT_TREAT);
    case Type::GRADE_UP:
      return Once(EffectPlace::OnceAtCity, BuildManager::EFFECT_GRADE_UP, 5.0f);
  }
  return {};
}

}  // namespace build_effects_detail

void BuildManager::SetEffect(int32_t effectType, int64_t id, int32_t buildSize, bool isCityWall,
                             const std::string& scaffoldPath, float luaScale) {
  using build_effects_detail::EffectPlace;
  BuildManager* manager = Instance();
  if (!manager) return;
  const build_effects_detail::EffectPlan plan =
      build_effects_detail::PlanStatusEffect(effectType, buildSize, scaffoldPath, luaScale);
  switch (plan.place) {
    case EffectPlace::None:
      return;
    case EffectPlace::OnceAtCity:
      if (const std::shared_ptr<ProceduralCity> city = World::GetCityByID(manager->myCityId)) {
        World::PlayEffect(plan.prefab, BuildEntity::WorldPositionOf(*city), plan.destroyTime,
                          plan.scale);
      }
      return;
    case EffectPlace::OnceAtBuilding:
      // The building need not exist here: for an unknown id GetBuildWorldPos falls back to the
      // city's position, and the effect plays there.
      World::PlayEffect(plan.prefab, GetBuildWorldPos(id, isCityWall, false), plan.destroyTime,
                        plan.scale);
      return;
    case EffectPlace::KeptOnBuilding:
      break;
  }
  const std::shared_ptr<BuildEntity> entity = GetBuildEntityById(manager->myCityId, id, false);
  if (!entity) {
    // Without the building there is nothing to keep the effect's id on, and nothing could
    // ever stop it: it is not played.
    engine::Debug::LogWarning(
        Format("BuildManager.SetEffect: no building {0} in the own city, effect {1} not played", id,
               effectType));
    return;
  }
  // Has to come before effectId is overwritten, or the id of the running effect would be lost. A
  // building therefore keeps one status effect at a time, plus the scaffold that goes with
  // UPGRADING.
  RemoveBuildEffect(entity);
  const engine::Vector3 position = GetBuildWorldPos(id, isCityWall, false);
  entity->effectId = World::PlayEffect(plan.prefab, position, plan.destroyTime, plan.scale);
  if (!plan.scaffold.empty()) {
    entity->effectId1 = World::PlayEffect(plan.scaffold, position, plan.destroyTime, plan.scale);
  }
}

void BuildManager::RemoveEffect(int64_t id) {
  BuildManager* manager = Instance();
  if (!manager) return;
  RemoveBuildEffect(GetBuildEntityById(manager->myCityId, id, true));
}

void BuildManager::RemoveBuildEffect(const std::shared_ptr<BuildEntity>& entity) {
  if (!entity) return;
  // Only ids above 0 are stopped, and setting both to 0 afterwards makes a second call do nothing.
  if (entity->effectId > 0) World::RemoveEffect(entity->effectId);
  if (entity->effectId1 > 0) World::RemoveEffect(entity->effectId1);
  entity->effectId = 0;
  entity->effectId1 = 0;
}

void BuildManager::SetUpgradeMark(int64_t id, bool upgradeAble) {
  BuildManager* manager = Instance();
  if (!manager) return;
  if (const std::shared_ptr<BuildEntity> entity = GetBuildEntityById(manager->myCityId, id, true)) {
    entity->ShowUpgradeMark(upgradeAble);
  }
}

// With the city at (100, 0, 50) and localPos (2, 0, 3) the result is (102, 0, 53). For a gate or
// watch tower the child's local position takes the place of localPos, so without the scene object
// or the child the result is the bare city position (100, 0, 50). The gate wins when both flags
// are set.
engine::Vector3 BuildManager::GetBuildWorldPos(int64_t id, bool isCityWall, bool isWatchTower) {
  BuildManager* manager = Instance();
  const int64_t cityId = manager ? manager->myCityId : 0;
  const std::shared_ptr<ProceduralCity> city = World::GetCityByID(cityId);
  const engine::Vector3 cityPos = city ? BuildEntity::WorldPositionOf(*city) : engine::Vector3();
  const std::shared_ptr<BuildEntity> entity = GetBuildEntityById(cityId, id, false);
  if (!entity) return cityPos;
  engine::Vector3 offset = entity->localPos;
  if (isCityWall || isWatchTower) {
    offset = engine::Vector3();
    engine::SceneObject* object = entity->buildObject.Get();
    const char* childPath = isCityWall ? "Gate" : "Towers/WatchTower";
    if (engine::Transform* child = object ? object->GetTransform()->Find(childPath) : nullptr) {
      offset = child->LocalPosition();
    }
  }
  return offset + cityPos;
}

engine::SceneObject* BuildManager::GetBuildObject(int64_t id, bool isCityWall) {
  BuildManager* manager = Instance();
  if (!manager) return nullptr;
  const std::shared_ptr<BuildEntity> entity = GetBuildEntityById(manager->myCityId, id, true);
  if (!entity) return nullptr;
  engine::SceneObject* object = entity->buildObject.Get();
  if (!isCityWall || !object) return object;
  engine::Transform* gate = object->GetTransform()->Find("Gate");
  // A building without a "Gate" child yields null, not the building's own object, so callers have
  // to test the result.
  return gate ? gate->GetSceneObject() : nullptr;
}

}  // namespace orvessa
