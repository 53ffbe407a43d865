/*
 * Cities live in an id-keyed map of shared pointers on the World instance. Adding fills an entry
 * and asks the streaming manager to generate the city at once only if its ground tile is present.
 * Lookups return null for an unknown id, and callers share ownership of what they get. Removal
 * takes the entry out of the map first, then destroys the city and drops it from the streaming
 * queues.
 */
#include <map>
#include <memory>

#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/app/Debug.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"

// The world's city registry: the cities by id, their generation while their ground tile is
// streamed in, and the own city.

namespace orvessa {

namespace {

// Visible here means that the tile under the city exists and is not destroyed; the camera is not
// consulted.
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
  // Checked before the map is touched, so a refused call leaves no empty entry behind.
  if (infoValue.GetKind() != lua::Value::Kind::Table) {
    engine::Debug::LogError(Format("World.AddCity {0}: the parameters have no \"info\" table", id));
    return;
  }
  const lua::LuaTable info = infoValue.AsTable();
  // A known id keeps its object, so pointers held elsewhere see the new values.
  std::shared_ptr<ProceduralCity>& city = _cityDict[id];
  if (!city) city = std::make_shared<ProceduralCity>();
  // With lNoChangePos set, a re-added city keeps its position; otherwise a missing x or y counts
  // as 0.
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
  // This copy keeps the city alive after the erase, for the calls below.
  const std::shared_ptr<ProceduralCity> city = found->second;
  _cityDict.erase(found);
  city->Destroy();
  city->_isRelease = true;
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
    // The focus is read before the queues change and reset only after the city has left them.
    const bool wasFocus = streaming->FoucusCityID() == id;
    streaming->DropFromQueues(city.get());
    if (wasFocus) streaming->ResetFocusCity();
  }
}

}  // namespace orvessa
