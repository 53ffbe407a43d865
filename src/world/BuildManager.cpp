/*
 * Keeps one shared group of buildings per city id and takes it through loading, showing, hiding
 * and delayed release. LoadBuildsByCity asks the scripts for buildings by event, and
 * SetBuildEntity files each one in its group by way of GroupOf. UnloadBuildsByCity only marks a
 * group and parks it in unusedBuildsGroup; OnTick polls that set and drops the groups that are
 * due. A group can thus sit in the map, in the set or in both, and shared ownership keeps it alive
 * until the last holder lets go.
 */
#include "world/BuildManager.h"

#include <memory>
#include <utility>
#include <vector>

#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/FunctionHandle.h"
#include "platform/lua/LuaState.h"
#include "world/BuildEntity.h"
#include "world/BuildsGroup.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"

// The building manager's groups: its life as a component, the groups per city and the
// requests the city and the world make of them.

namespace orvessa {

const engine::TypeInfo& BuildManager::StaticType() {
  static const engine::TypeInfo type("BuildManager", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<BuildManager>(); });
  return type;
}

void BuildManager::OnEnable() {
  if (SceneManager* dispatcher = SceneManager::Instance()) dispatcher->AddUserHandler(this);
  // Drops an earlier subscription first, so that enabling twice leaves one listener and the old
  // handle is not lost.
  StopListeningToDistance();
  if (SightManager* sight = SightManager::Instance()) {
    _distanceSource = engine::Ref<SightManager>(sight);
    _distanceListener = sight->OnDistanceChanged().Add([this] { OnDistanceChanged(); });
  }
}

void BuildManager::OnDisable() {
  if (SceneManager* dispatcher = SceneManager::Instance()) dispatcher->RemoveUserHandler(this);
  // A disabled manager must not be called back by a zoom-level manager that outlives it.
  StopListeningToDistance();
}

void BuildManager::StopListeningToDistance() {
  // The handle goes back to the very manager that issued it, even if Instance() has changed since.
  if (SightManager* sight = _distanceSource.Get()) {
    sight->OnDistanceChanged().Remove(_distanceListener);
  }
  _distanceSource = nullptr;
  _distanceListener = 0;
}

void BuildManager::OnTick() {
  FreeUnusedGroups();
  CalculateRealTimeLocation();
}

void BuildManager::FreeUnusedGroups() {
  // Due groups are collected first because erasing from the set inside a loop over it would
  // invalidate the loop's iterator. The copies also keep each group alive while the map and the
  // set drop theirs.
  std::vector<std::shared_ptr<BuildsGroup>> freed;
  for (const std::shared_ptr<BuildsGroup>& group : unusedBuildsGroup) {
    if (group->Check()) freed.push_back(group);
  }
  for (const std::shared_ptr<BuildsGroup>& group : freed) {
    // Only this very group leaves the map: after a ClearAll the city may have a newer one.
    const auto entry = buildsByCity.find(group->cityID);
    if (entry != buildsByCity.end() && entry->second == group) RemoveAllBuild(group->cityID);
    unusedBuildsGroup.erase(group);
  }
}

void BuildManager::ShowAll(bool visible) {
  for (const auto& [cityId, group] : buildsByCity) {
    for (const std::shared_ptr<BuildEntity>& building : group->Children) {
      if (!building->IsInSight()) continue;
      if (engine::SceneObject* object = building->GetMainObject()) object->SetActive(visible);
    }
  }
  ShowAllNpc(visible);
}

std::shared_ptr<BuildsGroup> BuildManager::GroupOf(int64_t cityId, bool create) {
  const auto found = buildsByCity.find(cityId);
  if (found != buildsByCity.end()) return found->second;
  if (!create) return nullptr;
  auto group = std::make_shared<BuildsGroup>(cityId);
  buildsByCity.emplace(cityId, group);
  return group;
}

void BuildManager::RemoveAllBuild(int64_t cityId) {
  const auto found = buildsByCity.find(cityId);
  if (found == buildsByCity.end()) return;
  // The copy holds the group past the erase, which invalidates found and may drop the last other
  // reference. Erasing first means that a look-up made during RemoveAll no longer finds this
  // group.
  const std::shared_ptr<BuildsGroup> group = found->second;
  buildsByCity.erase(found);
  group->RemoveAll();
}

void BuildManager::ClearAll() {
  // The groups move to a local map before they are emptied, so changes to buildsByCity cannot
  // disturb the loop. A moved-from map has no guaranteed content, hence the clear().
  const auto groups = std::move(buildsByCity);
  buildsByCity.clear();
  for (const auto& [cityId, group] : groups) group->RemoveAll();
  currSelectedBuild = nullptr;
  ClearAllNpc();
}

void BuildManager::LoadBuildsByCity(int64_t cityId, std::function<void()> loadedAction) {
  // The group is registered even when it still has to be filled. An empty group counts as not
  // loaded, so each call asks the scripts again until a building has been added.
  const std::shared_ptr<BuildsGroup> group = GroupOf(cityId, true);
  if (!group->Children.empty()) {
    if (loadedAction) loadedAction();
    return;
  }
  lua::LuaState* state = ToolkitLuaState();
  if (!state) {
    // Without a script state loadedAction is dropped uncalled.
    engine::Debug::LogWarning(
        Format("BuildManager.LoadBuildsByCity: no script state to ask for city {0}", cityId));
    return;
  }
  // The scripts add the buildings and then call the action they were handed.
  lua::LuaFunction action =
      lua::MakeLuaFunction(*state, "loadedAction", [loadedAction = std::move(loadedAction)] {
        if (loadedAction) loadedAction();
      });
  KEGUITools::EmitEvent3("EVT.Build.AddRequestLoad", lua::Value(cityId), lua::Value(action),
                         lua::Value());
}

void BuildManager::UnloadBuildsByCity(int64_t cityId) {
  // A city without a group does not get one just to be released, yet the scripts are still told to
  // unload it. Inserting a group that is already in the set changes nothing.
  if (const std::shared_ptr<BuildsGroup> group = GroupOf(cityId, false)) {
    group->SetIsUsing(false);
    unusedBuildsGroup.insert(group);
  }
  KEGUITools::EmitEvent("EVT.Build.AddRequestUnload", lua::Value(cityId));
}

void BuildManager::ShowBuildByCity(int64_t cityId) {
  focusCityId = cityId;
  const std::shared_ptr<BuildsGroup> group = GroupOf(cityId, true);
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
    for (const std::shared_ptr<BuildEntity>& building : group->Children) {
      streaming->GenerateSimple(building, true);
    }
  }
  // Marked in use even when no streaming manager could queue the buildings. The group is not taken
  // out of unusedBuildsGroup here, so OnTick goes on asking its Check().
  group->SetIsUsing(true);
  if (cityId == World::GetHotCityID()) {
    isFocusOnMyCity = true;
    UpdateNpcInSight();
  }
}

// Unlike UnloadBuildsByCity this does not put the group into unusedBuildsGroup, so hiding alone
// does not queue it for release.
void BuildManager::HideBuildByCity(int64_t cityId) {
  const std::shared_ptr<BuildsGroup> group = GroupOf(cityId, true);
  group->HideAll();
  group->SetIsUsing(false);
  if (cityId == World::GetHotCityID()) {
    isFocusOnMyCity = false;
    UpdateNpcInSight();
  }
}

std::shared_ptr<BuildsGroup> BuildManager::GetBuildsInCity(int64_t cityId, bool newCreate) {
  BuildManager* manager = Instance();
  return manager ? manager->GroupOf(cityId, newCreate) : nullptr;
}

std::shared_ptr<BuildEntity> BuildManager::GetBuildEntityById(int64_t cityId, int64_t buildId,
                                                              bool showLog) {
  const std::shared_ptr<BuildsGroup> group = GetBuildsInCity(cityId, false);
  if (!group) {
    if (showLog) KEGUITools::LuaWarning(Format("Missing BuildEntity by id={0}", buildId));
    return nullptr;
  }
  return group->Get(buildId);
}

void BuildManager::SetBuildEntity(int64_t cityId, const std::shared_ptr<BuildEntity>& entity) {
  if (const std::shared_ptr<BuildsGroup> group = GetBuildsInCity(cityId, true)) {
    group->Add(entity);
  }
}

void BuildManager::RemoveBuildEntity(int64_t cityId, int64_t buildId) {
  if (const std::shared_ptr<BuildsGroup> group = GetBuildsInCity(cityId, false)) {
    group->Remove(buildId);
  }
}

void BuildManager::SetMyCityId(int64_t cityId) {
  if (BuildManager* manager = Instance()) {
    manager->myCityId = cityId;
  } else {
    engine::Debug::LogWarning("BuildManager.SetMyCityId: there is no building manager");
  }
}

}  // namespace orvessa
