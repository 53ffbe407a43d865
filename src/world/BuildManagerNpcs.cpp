/*
 * Keeps npcDict, the map from id to shared BuildNpc, and decides when an entry is handed to
 * ProceduralMgr for generation. Script tables enter through AddBuildNPC, which passes each valid
 * entry to AddNpcObject; that fills the NPC by InitNpc and then restarts a known one or registers
 * a new one. Visibility rests on two manager flags: OnDistanceChanged updates isInSightForNpc, and
 * UpdateNpcInSight pushes its combination with isFocusOnMyCity to the NPCs. DeleteNpcObject and
 * ClearAllNpc take NPCs out of the map before they call Destroy on them.
 */
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Value.h"
#include "world/BuildManager.h"
#include "world/BuildNpc.h"
#include "world/NpcTableKeys.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"

// The NPC side of the building manager: the registry of the city NPCs, their tables and their
// visibility by focus and camera distance.
namespace orvessa {

// One shared null check for the static operations. The name passed in ends up in the warning, as
// in "BuildManager.DeleteNpcObject: no building manager", and the callers return on null.
BuildManager* BuildManager::NpcManager(const char* operation) {
  BuildManager* manager = Instance();
  if (!manager)
    engine::Debug::LogWarning(Format("BuildManager.{0}: no building manager", operation));
  return manager;
}

void BuildManager::QueueGeneration(const std::shared_ptr<BuildNpc>& npc, bool prior) {
  // Without a streaming manager the request is dropped, not kept. Refresh and UpdateNpcInSight ask
  // again for NPCs that still report a need.
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) streaming->GenerateSimple(npc, prior);
}

void BuildManager::AddBuildNPC(const lua::LuaTable& npclist, bool immediately) {
  // Tested once up front, so a whole list is refused when there is no sight manager. AddNpcObject
  // called directly goes on in that case, and InitNpc then works with level 0.
  if (!SightManager::Instance()) {
    engine::Debug::LogWarning("Not create SightManager in AddNpcObject.\n");
    return;
  }
  if (!NpcManager("AddBuildNPC")) return;
  const int64_t count = npclist.Length();
  // Lua arrays count from 1, hence the inclusive upper bound. A bad entry is skipped with a
  // warning and the rest of the list is still added.
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value entry = npclist.Get(i);
    if (entry.GetKind() != lua::Value::Kind::Table) {
      KEGUITools::LuaWarning("AddBuildNpc failed, not found id.");
      continue;
    }
    const lua::LuaTable npc = entry.AsTable();
    // -1 stands for a missing id, so an NPC cannot be added under the id -1 through this list.
    const int64_t id = npc.TryGet<int64_t>(npc_keys::Id, -1);
    if (id == -1) {
      KEGUITools::LuaWarning("AddBuildNpc failed, not found id.");
      continue;
    }
    AddNpcObject(id, npc, immediately);
  }
}

void BuildManager::AddNpcObject(int64_t id, const lua::LuaTable& script, bool immediately) {
  BuildManager* manager = NpcManager("AddNpcObject");
  if (!manager) return;
  // For these two ids the old NPC is destroyed before the lookup, instead of being refilled and
  // restarted in place like other known ids.
  if (id == NPC_GIRL || id == NPC_CAMEL) DeleteNpcObject(id);
  if (auto found = manager->npcDict.find(id); found != manager->npcDict.end()) {
    std::shared_ptr<BuildNpc> npc = found->second;
    manager->InitNpc(script, npc);
    npc->Restart();
    return;
  }
  auto npc = std::make_shared<BuildNpc>();
  manager->InitNpc(script, npc);
  // InitNpc does not fill in the id. It has to be set before generation, which puts it into the
  // container's name and passes it to the scripts.
  npc->_id = id;
  // A new NPC starts with the manager's sight, so that one added while the own city is shown
  // up close is generated now rather than at the next change of sight.
  npc->StoreInSight(manager->isFocusOnMyCity && manager->isInSightForNpc);
  manager->npcDict[id] = npc;
  if (immediately || npc->IsNeedGenerate()) QueueGeneration(npc, true);
}

void BuildManager::DeleteNpcObject(int64_t id) {
  BuildManager* manager = NpcManager("DeleteNpcObject");
  if (!manager) return;
  auto found = manager->npcDict.find(id);
  if (found == manager->npcDict.end()) return;
  // The NPC leaves the map before Destroy, which can run its script and so reach this registry
  // again. The local pointer keeps the object alive until both calls below are done.
  std::shared_ptr<BuildNpc> npc = std::move(found->second);
  manager->npcDict.erase(found);
  npc->Destroy();
  // A generation still queued for it must not make a new container for an NPC nobody holds.
  npc->Release();
}

void BuildManager::ChangeBuildNpc(int64_t id, const lua::LuaTable& param) {
  BuildManager* manager = NpcManager("ChangeBuildNpc");
  if (!manager) return;
  auto found = manager->npcDict.find(id);
  if (found == manager->npcDict.end()) {
    engine::Debug::LogWarning(Format("Not found npc by id :{0}\n", id));
    return;
  }
  std::shared_ptr<BuildNpc> npc = found->second;
  npc->ChangeNpcParam(param);
}

void BuildManager::SetNpcMoveAble(int64_t id, bool able) {
  BuildManager* manager = NpcManager("SetNpcMoveAble");
  if (!manager) return;
  auto found = manager->npcDict.find(id);
  if (found == manager->npcDict.end()) {
    engine::Debug::LogWarning(Format("Not found npc by id :{0}\n", id));
    return;
  }
  found->second->SetMoveAble(able);
}

bool BuildManager::IsExistedNpcObject(int64_t id) const {
  return npcDict.contains(id);
}

// Overwrites the settings from the script table with a default for each missing key, so adding a
// known NPC again without a yaw turns it back to 0. The path is the exception: without a position
// key the earlier points stay.
void BuildManager::InitNpc(const lua::LuaTable& param, const std::shared_ptr<BuildNpc>& npc) {
  if (!npc) {
    engine::Debug::LogWarning("BuildManager.InitNpc: no NPC");
    return;
  }
  BuildNpc& target = *npc;
  target._scriptLua = param;
  target._modelPrefab = npc_keys::ReadModel(param, std::string());
  target._initYaw = param.TryGet<float>(npc_keys::Yaw, 0.0f);
  target._isActive = param.TryGet<bool>(npc_keys::Active, true);
  target._initAnimId = param.TryGet<int32_t>(npc_keys::AnimId, 0);
  target._npcType = param.TryGet<int32_t>(npc_keys::NpcType, 0);
  target._moveForward = param.TryGet<bool>(npc_keys::Forward, true);
  // City ids are 64-bit: a wider id from the scripts is kept whole.
  const int64_t cityId = param.TryGet<int64_t>(npc_keys::City, 0);
  target._parentCity = World::GetCityByID(cityId);
  if (param.ContainsKey(npc_keys::Pos)) target.ReadPath(param);
  target.ElementType = ElementTagType::Creature;
  target.ElementSize = ElementSizeType::None;
  const SightManager* sight = SightManager::Instance();
  // Has to follow the assignment of _modelPrefab, from which the shown prefab is chosen. Level 0,
  // used without a sight manager, selects the model and not the empty prefab.
  target.CheckUpdatePrefabByLod(sight ? sight->CurrentLod() : 0);
  // Set even if the prefab came out the same, since the yaw, animation or path may still differ.
  target._needUpdate = true;
}

void BuildManager::Refresh(int32_t oldLv, int32_t newLv) {
  for (const auto& [id, npc] : npcDict) {
    npc->Refresh(oldLv, newLv);
    if (npc->IsNeedGenerate()) QueueGeneration(npc, false);
  }
}

void BuildManager::UpdateNpcInSight() {
  const bool shown = isFocusOnMyCity && isInSightForNpc;
  for (const auto& [id, npc] : npcDict) {
    // Runs before the test below, because an NPC that comes into sight ungenerated flags itself
    // for an update in this call.
    npc->ChangeInSight(shown);
    if (npc->IsNeedGenerate()) QueueGeneration(npc, true);
  }
}

void BuildManager::OnDistanceChanged() {
  const SightManager* sight = SightManager::Instance();
  if (!sight) return;
  // The limit itself still counts as in sight. Only a crossing of it walks the registry; a move
  // that stays on one side ends at the next line.
  const bool inSight = sight->CurrentDistance() <= World::DistBuildSelectable;
  if (inSight == isInSightForNpc) return;
  isInSightForNpc = inSight;
  UpdateNpcInSight();
}

void BuildManager::UpdateNpcPos() {
  for (const auto& [id, npc] : npcDict) npc->UpdatePos();
}

void BuildManager::ClearAllNpc() {
  // The scripts' "Destroy" calls may add or delete NPCs: the registry is emptied first.
  std::map<int64_t, std::shared_ptr<BuildNpc>> cleared;
  // From here on the loop works on its own map, so an NPC that a script adds meanwhile lands in
  // the emptied registry and survives this clearing.
  cleared.swap(npcDict);
  for (const auto& [id, npc] : cleared) {
    npc->Destroy();
    npc->Release();
  }
}

void BuildManager::ShowAllNpc(bool visible) {
  for (const auto& [id, npc] : npcDict) {
    // NPCs out of sight are left alone, so showing all of them does not reveal those that
    // ChangeInSight has hidden. _isActive is not touched either.
    if (!npc->IsInSight()) continue;
    if (engine::SceneObject* main = npc->GetMainObject()) main->SetActive(visible);
  }
}

}  // namespace orvessa
