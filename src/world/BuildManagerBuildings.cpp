/*
 * Turns the scripts' building tables into BuildEntity objects and later updates, switches or
 * removes them by city and building id. CreateEntity checks the table, fills a new or existing
 * entity, queues it with the streaming manager and files it in the city's group, where the other
 * calls look it up. CreateObject queues an entity with priority, makes it the selected one and
 * waits across frames for its scene object.
 */
#include <memory>
#include <string>

#include "camera/SceneManager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/routine/Yield.h"
#include "world/BuildEntity.h"
#include "world/BuildManager.h"
#include "world/BuildsGroup.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"

// The building manager's buildings: adding them from the scripts' tables, their data updates
// and the direct switches.

namespace orvessa {

void BuildManager::AddBuild(int64_t owner, const lua::LuaTable& param,
                            const lua::LuaTable& scriptTab) {
  BuildManager* manager = Instance();
  if (!manager) {
    engine::Debug::LogWarning("BuildManager.AddBuild: there is no building manager");
    return;
  }
  // The focus moves before CreateEntity checks the table, so a call rejected there still changes
  // the city in which taps are resolved.
  manager->focusCityId = owner;
  CreateEntity(owner, param, scriptTab);
}

void BuildManager::CreateEntity(int64_t owner, const lua::LuaTable& param,
                                const lua::LuaTable& scriptTab) {
  const std::shared_ptr<ProceduralCity> city = World::GetCityByID(owner);
  if (!city || !param.IsValid()) return;
  const int64_t id = param.TryGet<int64_t>("id", 0);
  const int64_t bid = param.TryGet<int64_t>("bid", 0);
  const engine::Vector3 pos = param.TryGet<engine::Vector3>("pos", engine::Vector3());
  const std::string prefab = param.TryGet<std::string>("lPrefab", "");
  if (prefab.empty() || param.Get("config").GetKind() != lua::Value::Kind::Table) return;
  if (!BuildEntity::IsAcceptedPrefab(prefab, "BuildManager.AddBuild")) return;

  // The group is made only after the checks above, so a rejected table leaves no empty group
  // behind. An entity already filed under this id is refilled, not replaced, so whoever holds a
  // pointer to it sees the new data.
  const std::shared_ptr<BuildsGroup> group = GetBuildsInCity(owner, true);
  std::shared_ptr<BuildEntity> entity = group ? group->Get(id) : nullptr;
  if (!entity) entity = std::make_shared<BuildEntity>(id);
  entity->bid = bid;
  entity->localPos = pos;
  entity->parentCity = city;
  entity->_scriptLua = scriptTab;
  entity->_prefab = prefab;
  entity->ElementType = ElementTagType::Building;
  entity->ElementSize = ElementSizeType::None;
  entity->_needUpdate = true;
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
    streaming->GenerateSimple(entity, false);
  }
  SetBuildEntity(owner, entity);
}

void BuildManager::UpdateBuildEntity(int64_t owner, const lua::LuaTable& param) {
  if (!param.IsValid()) return;
  const std::shared_ptr<BuildEntity> entity =
      GetBuildEntityById(owner, param.TryGet<int64_t>("id", 0), true);
  if (entity) entity->NotifyDataSetChange(param);
}

void BuildManager::DeleteBuild(int64_t owner, int64_t id) {
  // The local pointer keeps the entity alive while the group lets go of it.
  if (const std::shared_ptr<BuildEntity> entity = GetBuildEntityById(owner, id, true)) {
    entity->DestroyObj();
    RemoveBuildEntity(owner, id);
  }
}

void BuildManager::SetExistBuildActive(int64_t owner, int64_t existBuildId, bool value) {
  if (const std::shared_ptr<BuildEntity> entity = GetBuildEntityById(owner, existBuildId, true)) {
    entity->SetBuildActive(value);
  }
}

void BuildManager::SetBuildActive(int64_t id, bool isActive) {
  BuildManager* manager = Instance();
  if (!manager) return;
  const std::shared_ptr<BuildEntity> entity = GetBuildEntityById(manager->myCityId, id, true);
  if (!entity) return;
  // Acts on the scene object directly; while there is none the call has no effect, and the
  // requested state is not kept for later.
  if (engine::SceneObject* object = entity->buildObject.Get()) object->SetActive(isActive);
}

void BuildManager::StartCoroutineWrap(const std::shared_ptr<BuildEntity>& entity) {
  if (!entity) return;
  StartRoutine(CreateObject(entity));
}

// The pointer is taken by value so that the coroutine's frame owns a share of the entity across
// the yields; a reference to the caller's pointer could dangle by then.
engine::Routine BuildManager::CreateObject(std::shared_ptr<BuildEntity> entity) {
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
    streaming->GenerateSimple(entity, true);
  }
  SetMutilCastBit(true);
  currSelectedBuild = entity;
  // Tested before the first yield, so a building that already has its object ends the routine
  // without yielding.
  while (!entity->buildObject) {
    engine::Yield nextFrame = engine::Yield::NextFrame();
    co_yield std::move(nextFrame);
  }
}

void BuildManager::SetMutilCastBit(bool actived) {
  if (SceneManager* dispatcher = SceneManager::Instance()) {
    dispatcher->SetMutilCast(kMutilCastBit, actived);
  }
}

}  // namespace orvessa
