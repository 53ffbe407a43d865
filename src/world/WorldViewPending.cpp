// Visible-group, focus and configuration entry points the streaming manager calls while they
// are completed.

#include <cmath>
#include <limits>
#include <memory>

#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppLogMask.h"
#include "platform/engine/app/Debug.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"

namespace orvessa {

namespace {

// The ground tile under a map coordinate of the home block.
std::pair<int32_t, int32_t> TileOf(int32_t coordX, int32_t coordY) {
  // The third argument of Coord2Pos is a fixed 0, so a coordinate has one tile here; callers
  // cannot choose another value for it.
  const engine::Vector3 position = World::Coord2Pos(coordX, coordY, 0);
  // Floor comes before the cast because a cast alone cuts toward zero. With a tile size of 10, x =
  // -3 gives floor(-0.3) = -1, whereas the cast alone would give 0 and merge the tiles on both
  // sides of the origin.
  return {static_cast<int32_t>(std::floor(position.x / World::TileSize())),
          static_cast<int32_t>(std::floor(position.z / World::TileSize()))};
}

// Visible here means that the streaming manager has a tile object, not destroyed, for the city's
// tile. The camera is not consulted, and without a manager no city counts as visible.
bool IsCityVisible(const ProceduralCity& city) {
  const ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (!streaming) return false;
  const TileXZ at = city.Tile();
  const std::shared_ptr<ProceduralTile> tile = streaming->GetTileObjectChanged(at.x, at.z);
  return tile && !tile->IsDestroyed();
}

}  // namespace

void World::DebugPrint() {}
void World::OnLodChanged(int32_t /*oldLv*/, int32_t /*newLv*/) {}
void World::DestroyTile(int32_t /*tx*/, int32_t /*tz*/) {}
void World::RefreshTile() {}
void World::RefreshVisablesElement() {}
void World::UpdateViewPosition() {}
std::shared_ptr<ProceduralCity> World::GetNeastCity(float /*x*/, float /*z*/,
                                                    std::shared_ptr<ProceduralLua>& foundedAny,
                                                    float& distSqr) {
  // Both outputs are overwritten on each call, so values the caller stored there earlier do not
  // survive.
  foundedAny = nullptr;
  distSqr = 0.0f;
  return GetHotCity();
}
void World::SetFocusRaise(const std::shared_ptr<ProceduralLua>& /*object*/) {}
void World::SetFocusArea(const std::shared_ptr<ProceduralLua>& /*object*/, float /*distSqr*/,
                         int32_t /*areaId*/, AreaNameShowType /*kind*/) {}
void World::OnLateUpdate() {}
void World::UpdateMovingTip() {}
void World::SetWorldTileCount(int32_t countX, int32_t countY) {
  SetTileCountX(countX);
  SetTileCountY(countY);
}

void World::GenerateTile(int32_t tileX, int32_t tileY, bool /*refresh*/) {
  ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (!streaming) return;
  for (const auto& entry : _cityDict) {
    const std::shared_ptr<ProceduralCity>& city = entry.second;
    // The flag is tested first, which spares settled cities the coordinate conversion. It is not
    // cleared here, so a city stays eligible on the next call until other code clears it.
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

// The hot city must have its main object first. After that a single visible city that still needs
// an update and is not loaded makes the answer false; cities without a live tile are passed over.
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
  std::shared_ptr<ProceduralCity> nearest;
  float best = std::numeric_limits<float>::max();
  for (const auto& entry : Instance()->_cityDict) {
    const engine::Vector3 at = Coord2Pos(entry.second->_x, entry.second->_z, 0);
    const float dx = at.x - position.x;
    const float dz = at.z - position.z;
    // Squared distance is enough for comparing and saves the root; height is left out. Offsets (3,
    // 4) give 25 and beat (0, 6) with 36.
    const float distance = dx * dx + dz * dz;
    // The strict comparison keeps the city met first on a tie. With no cities registered the
    // result stays null.
    if (distance < best) {
      best = distance;
      nearest = entry.second;
    }
  }
  return nearest;
}

void World::ShowAll(bool visible) {
  for (const auto& entry : _cityDict) {
    // Cities without a live tile keep the state they had, for showing as well as hiding.
    if (IsCityVisible(*entry.second)) entry.second->ActiveMainObject(visible);
  }
  if (AppDefine::LogHas(AppLogMask::ProfileCheck)) {
    // The logged numbers are the sizes of the whole maps, not how many objects were switched.
    engine::Debug::LogWarning(Format("-- Change citits {0}.\n", _cityDict.size()));
    engine::Debug::LogWarning(Format("-- Change _elementDict {0}.\n", _elementDict.size()));
    engine::Debug::LogWarning(Format("-- Change _creatureDict {0}.\n", _creatureDict.size()));
  }
}

}  // namespace orvessa
