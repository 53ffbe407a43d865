// The world registry's cities: adding, re-adding and removing them, their lookups and changes,
// and the own city.

#include <memory>
#include <vector>

#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "world/BuildManager.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/WorldRegistryTables.h"
#include "world/objects/ProceduralGroup.h"
#include "world/objects/StreamedObjectServices.h"
#include "world/objects/WorldObjectPool.h"

namespace orvessa {

// Cities live in _cityDict by id, and every lookup by id goes through GetCityByID or that map.
// AddCity draws an object from the pool for a new id, fills it through ParseCityParam and files it
// in a tile group; RemoveCity takes those steps back and returns the object to the pool. Adding a
// known id refreshes the same object. Some changes just mark the city as needing an update, while
// others also hand it to ProceduralMgr at once. The own city is the one under HotCityID, and
// _cityPos is kept apart from its entry.
void World::SetHotCityPos(const engine::Vector3& position) {
  Instance()->_cityPos = position;
}

engine::Vector3 World::HotCityPos() {
  return Instance()->_cityPos;
}

std::shared_ptr<ProceduralCity> World::GetHotCity() {
  return GetCityByID(HotCityID);
}

std::shared_ptr<ProceduralCity> World::HotCity() {
  return GetHotCity();
}

void World::AddCity(int64_t id, const lua::LuaTable& param, const lua::LuaTable& scriptTab) {
  if (!CanAddObjects()) return;
  // The table is checked before a pool object is taken, so that a bad one registers nothing.
  lua::LuaTable info;
  if (!world_registry_detail::ReadInfoTable(param, "AddCity", id, false, info)) return;
  World* world = Instance();
  // A new id enters the map with a null pointer, which the next line must fill before anything
  // looks the city up. A known id keeps its object, so pointers held elsewhere stay good.
  const auto [entry, isNew] = world->_cityDict.try_emplace(id, nullptr);
  if (isNew) entry->second = WorldObjectPool::SpawnCity();
  const std::shared_ptr<ProceduralCity> city = entry->second;
  city->_id = id;
  ParseCityParam(*city, param);
  // Comes after ParseCityParam, so that the zoom-level check sees the new icon, model and hold
  // level instead of those from the object's last use.
  city->CheckUpdatePrefabByLod(CurrentZoomLevel());
  city->SetIsNeedUpate(true);
  city->ElementType = ElementTagType::City;
  city->ElementSize = ElementSizeType::City;
  city->_scriptLua = scriptTab;
  // The own city is generated ahead of others; a city from the pool does not keep the mark of
  // its last use.
  if (isNew || id == HotCityID) city->SetPrior(id == HotCityID);
  KEGUITools::LuaLog(Format("-- AddCity {0}", id));
  // A known city that the parameters moved stays in the group it is filed under.
  if (isNew) world->FileInTileGroup(city, CityOccupyingDistance);
}

void World::AddCityBatch(const lua::LuaTable& cities) {
  world_registry_detail::ForEachBatchItem(
      cities, "AddCityBatch",
      [](int64_t id, const lua::LuaTable& param, const lua::LuaTable& script) {
        // No scene object means either an unknown id or a known city not yet generated. Both go to
        // AddCity, whose try_emplace tells them apart.
        if (!GetCityObject(id)) {
          AddCity(id, param, script);
          return;
        }
        // A city with its scene object is updated in place; its script table stays.
        const std::shared_ptr<ProceduralCity> city = GetCityByID(id);
        // The pointer needs no null check: GetCityObject has just returned an object, which it
        // does only for a registered city.
        ParseCityParam(*city, param);
        city->CheckUpdatePrefabByLod(CurrentZoomLevel());
        city->SetIsNeedUpate(true);
        if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
          streaming->GenerateSimple(city, false);
        }
      });
}

void World::RemoveCity(int64_t id) {
  // The own city cannot be removed one by one; ClearAll still drops it with the rest of _cityDict.
  if (id == HotCityID) return;
  World* world = Instance();
  const auto found = world->_cityDict.find(id);
  if (found == world->_cityDict.end()) return;
  // A copy of the pointer, not a reference into the map: the city is still needed for the group
  // and the pool after its entry is erased.
  const std::shared_ptr<ProceduralCity> city = found->second;
  city->Destroy();
  city->Release();
  world->_cityDict.erase(found);
  if (BuildManager* builds = BuildManager::Instance()) builds->RemoveAllBuild(id);
  world->UnfileFromTileGroup(city);
  // Streaming is reset only when this very city has the focus; otherwise the focus on another city
  // would be lost, and without the reset it would name an id no longer registered.
  if (ProceduralMgr* streaming = ProceduralMgr::Instance();
      streaming && streaming->FoucusCityID() == id) {
    streaming->ResetFocusCity();
  }
  // Pooled last, after the map entry and the tile filing have been dealt with, so that the
  // object's next user does not inherit them.
  WorldObjectPool::Release(city);
}

void World::RemoveCityBatch(const lua::LuaTable& ids) {
  world_registry_detail::ForEachBatchId(ids, "RemoveCityBatch", &World::RemoveCity);
  // Lets the next OnLateUpdate refresh the moving tip if dragging is on. RemoveCity does not set
  // this itself, so a single removal asks for no refresh.
  Instance()->_needUpdateMover = true;
}

std::shared_ptr<ProceduralCity> World::GetCityByID(int64_t id) {
  const World* world = Instance();
  const auto found = world->_cityDict.find(id);
  return found == world->_cityDict.end() ? nullptr : found->second;
}

engine::SceneObject* World::GetCityObject(int64_t id) {
  const std::shared_ptr<ProceduralCity> city = GetCityByID(id);
  return city ? city->GetMainObject() : nullptr;
}

lua::LuaTable World::GetCityScript(int64_t id) {
  const std::shared_ptr<ProceduralCity> city = GetCityByID(id);
  return city ? city->_scriptLua : lua::LuaTable();
}

void World::ChangeCity(int64_t id, const std::string& path) {
  const std::shared_ptr<ProceduralCity> city = GetCityByID(id);
  if (!city) return;
  if (city->_prefab != path) {
    city->_prefab = path;
    city->SetIsNeedUpate(true);
  }
  World* world = Instance();
  // Filing is looked up by the object's address, not by its id. The group is marked even when the
  // path is unchanged, and passing false keeps the lookup from creating a group.
  if (const auto filed = world->_filedKey.find(city.get()); filed != world->_filedKey.end()) {
    if (const std::shared_ptr<ProceduralGroup> group = GetProceduralGroup(filed->second, false)) {
      group->SetIsNeedUpdate(true);
    }
  }
}

void World::ChangeCityData(int64_t id, const lua::LuaTable& param) {
  const std::shared_ptr<ProceduralCity> city = GetCityByID(id);
  if (!city || !param.IsValid()) return;
  if (param.ContainsKey("iconColor")) {
    city->_drawColor = param.TryGet<engine::Color>("iconColor", city->_drawColor);
    city->UpdateDrawColor();
  }
  // A city already waiting for an update, or released, returns here with its _modelPrefab
  // unchanged; a new icon colour has been applied by then.
  if (!param.ContainsKey("model") || city->IsNeedUpate() || city->IsReleased()) return;
  city->_modelPrefab = param.TryGet<std::string>("model", "");
  city->CheckUpdatePrefabByLod(CurrentZoomLevel());
  // The flag was clear at the check above, so if it is set now, CheckUpdatePrefabByLod set it.
  // Without that, the new model is stored but nothing is generated.
  if (!city->IsNeedUpate()) return;
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) streaming->GenerateSimple(city, false);
}

int World::CityCount() {
  return static_cast<int>(Instance()->_cityDict.size());
}

int World::GetCityNum() {
  return CityCount();
}

// The list shares ownership, so a city removed while a caller walks it remains a valid object,
// though RemoveCity has by then taken it down and pooled it.
std::vector<std::shared_ptr<ProceduralCity>> World::GetCityList() {
  std::vector<std::shared_ptr<ProceduralCity>> cities;
  cities.reserve(Instance()->_cityDict.size());
  for (const auto& entry : Instance()->_cityDict) cities.push_back(entry.second);
  return cities;
}

void World::ForeachCity(const std::function<void(const std::shared_ptr<ProceduralCity>&)>& action) {
  if (!action) return;
  // Over a copy: the action may add or remove cities.
  for (const std::shared_ptr<ProceduralCity>& city : GetCityList()) action(city);
}

void World::ForeachCityInGroup(
    int32_t tileKey, const std::function<void(const std::shared_ptr<ProceduralCity>&)>& action) {
  const std::shared_ptr<ProceduralGroup> group = GetProceduralGroup(tileKey, false);
  if (!group || !action) return;
  // Over a copy: the action may change the group.
  const ProceduralGroup::Members members = group->Children();
  for (const std::shared_ptr<ProceduralLua>& member : members) {
    // Tile groups also hold map elements, which the cast leaves out.
    if (auto city = std::dynamic_pointer_cast<ProceduralCity>(member)) action(city);
  }
}

}  // namespace orvessa
