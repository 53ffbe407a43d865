#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppLogMask.h"
#include "platform/engine/app/Debug.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"

// The world's city registry: the cities by id, their generation while their ground tile is
// streamed in, and the own city.

namespace orvessa {

namespace {

// The ground tile under a map coordinate of the home block.
std::pair<int32_t, int32_t> TileOf(int32_t coordX, int32_t coordY) {
  const engine::Vector3 position = World::Coord2Pos(coordX, coordY, 0);
  return {static_cast<int32_t>(std::floor(position.x / World::TileSize())),
          static_cast<int32_t>(std::floor(position.z / World::TileSize()))};
}

}  // namespace

namespace {

bool IsCityVisible(const ProceduralCity& city) {
  const ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (!streaming) return false;
  const TileXZ at = city.Tile();
  const std::shared_ptr<ProceduralTile> tile = streaming->GetTileObjectChanged(at.x, at.z);
  return tile && !tile->IsDestroyed();
}

}  // namespace

std::shared_ptr<ProceduralCity> World::GetCityByID(int64_t id) {
  const World* world = Instance();
  const auto found = world->_cityDict.find(id);
  return found == world->_cityDict.end() ? nullptr : found->second;
}

std::shared_ptr<ProceduralCity> World::GetHotCity() {
  return GetCityByID(HotCityID);
}

void World::AddCity(int64_t id, const lua::LuaTable& param, const lua::LuaTable& scriptTab) {
  std::map<int64_t, std::shared_ptr<ProceduralCity>>& _cityDict = Instance()->_cityDict;
  if (!SightManager::Instance()) {
    engine::Debug::LogWarning("Not create SightManager in AddElemnt.");
    return;
  }
  const lua::Value infoValue = param.IsValid() ? param.Get("info") : lua::Value();
  if (infoValue.GetKind() != lua::Value::Kind::Table) {
    engine::Debug::LogError(Format("World.AddCity {0}: the parameters have no \"info\" table", id));
    return;
  }
  const lua::LuaTable info = infoValue.AsTable();
  std::shared_ptr<ProceduralCity>& city = _cityDict[id];
  if (!city) city = std::make_shared<ProceduralCity>();
  if (!info.TryGet<bool>("lNoChangePos", false)) {
    city->SetPos(info.TryGet<int32_t>("x", 0), info.TryGet<int32_t>("y", 0));
  }
  city->_modelPath = param.TryGet<std::string>("model", "");
  city->_centerX = param.TryGet<int32_t>("centerX", 0);
  city->_centerY = param.TryGet<int32_t>("centerY", 0);
  city->_id = id;
  city->_needUpdate = true;
  city->_scriptLua = scriptTab;
  city->_prior = id == HotCityID;
  KEGUITools::LuaLog(Format("-- AddCity {0}", id));
  if (ProceduralMgr* streaming = ProceduralMgr::Instance(); streaming && IsCityVisible(*city)) {
    streaming->GenerateSimple(city, city->_prior);
  }
}

void World::RemoveCity(int64_t id) {
  std::map<int64_t, std::shared_ptr<ProceduralCity>>& _cityDict = Instance()->_cityDict;
  if (id == HotCityID) return;
  const auto found = _cityDict.find(id);
  if (found == _cityDict.end()) return;
  const std::shared_ptr<ProceduralCity> city = found->second;
  _cityDict.erase(found);
  city->Destroy();
  city->_isRelease = true;
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
    const bool wasFocus = streaming->FoucusCityID() == id;
    streaming->DropFromQueues(city.get());
    if (wasFocus) streaming->ResetFocusCity();
  }
}

void World::GenerateTile(int32_t tileX, int32_t tileY, bool /*refresh*/) {
  ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (!streaming) return;
  for (const auto& entry : _cityDict) {
    const std::shared_ptr<ProceduralCity>& city = entry.second;
    if (!city->_needUpdate) continue;
    if (TileOf(city->_x, city->_z) != std::make_pair(tileX, tileY)) continue;
    streaming->GenerateSimple(city, city->_prior);
  }
}

void World::UpdateTileForce(bool /*checkLevel*/) {
  World* world = Instance();
  ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (!world || !streaming) return;
  for (const auto& entry : world->_cityDict) {
    const std::shared_ptr<ProceduralCity>& city = entry.second;
    if (city->_needUpdate && IsCityVisible(*city)) streaming->GenerateSimple(city, city->_prior);
  }
}

bool World::IsVisiableLoaded() {
  const std::shared_ptr<ProceduralCity> hot = GetHotCity();
  if (!hot || !hot->GetMainObject()) return false;
  for (const auto& entry : Instance()->_cityDict) {
    const ProceduralCity& city = *entry.second;
    if (IsCityVisible(city) && city._needUpdate && !city.IsLoaded()) return false;
  }
  return true;
}

std::shared_ptr<ProceduralCity> World::FindCityNeaset(const engine::Vector3& position) {
  const std::map<int64_t, std::shared_ptr<ProceduralCity>>& _cityDict = Instance()->_cityDict;
  std::shared_ptr<ProceduralCity> nearest;
  float best = std::numeric_limits<float>::max();
  for (const auto& entry : _cityDict) {
    const engine::Vector3 at = Coord2Pos(entry.second->_x, entry.second->_z, 0);
    const float dx = at.x - position.x;
    const float dz = at.z - position.z;
    const float distance = dx * dx + dz * dz;
    if (distance < best) {
      best = distance;
      nearest = entry.second;
    }
  }
  return nearest;
}

void World::ShowAll(bool visible) {
  for (const auto& entry : _cityDict) {
    if (IsCityVisible(*entry.second)) entry.second->ActiveMainObject(visible);
  }
  if (AppDefine::LogHas(AppLogMask::ProfileCheck)) {
    engine::Debug::LogWarning(Format("-- Change citits {0}.\n", _cityDict.size()));
    engine::Debug::LogWarning(Format("-- Change _elementDict {0}.\n", _elementDict.size()));
    engine::Debug::LogWarning(Format("-- Change _creatureDict {0}.\n", _creatureDict.size()));
  }
}

}  // namespace orvessa
