// The visible set of tile groups: what happens to their objects when a ground tile comes in or
// goes out, when the camera's test rectangle moves and when the zoom level changes.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/math/Rect.h"
#include "world/BuildManager.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"
#include "world/WorldGroupWalk.h"
#include "world/objects/ProceduralGroup.h"
#include "world/objects/ProceduralLua.h"
#include "world/objects/StreamedObjectServices.h"

namespace orvessa {

namespace {

// The log mask bit of the map-tile lines.
constexpr int32_t kTileLogMask = 4;

// The own city: the city registered under HotCityID (an element may carry the same id).
bool IsOwnCity(const ProceduralLua& member) {
  return dynamic_cast<const ProceduralCity*>(&member) &&
         World::GetHotCity().get() == static_cast<const ProceduralCity*>(&member);
}

}  // namespace

// The per-member steps below are defined inline: only this file calls them, once for every
// member of a walk, and a call each would cost more than the step.
inline void World::QueueWhenNeeded(const std::shared_ptr<ProceduralLua>& member, bool prior) {
  if (!member->IsNeedGenerate()) return;
  if (ProceduralMgr* streaming = ProceduralMgr::Instance())
    streaming->GenerateSimple(member, prior);
}

inline void World::CheckSightAndQueue(const std::shared_ptr<ProceduralLua>& member) {
  if (!member->AlwasyInSight()) {
    const CameraManager* camera = CameraManager::Instance();
    member->ChangeInSight(camera && camera->CheckPointInRect(member->_worldPosition.x,
                                                             member->_worldPosition.z,
                                                             member->_sightBorderSize));
  }
  QueueWhenNeeded(member, false);
}

void World::AddVisible(const std::shared_ptr<ProceduralGroup>& group) {
  if (std::find(_visibles.begin(), _visibles.end(), group) == _visibles.end()) {
    _visibles.push_back(group);
  }
}

void World::GenerateTile(int32_t tx, int32_t tz, bool refresh) {
  const int32_t key = TileKey(tx, tz);
  std::shared_ptr<ProceduralGroup> group;
  if (const auto found = _tiles.find(key); found != _tiles.end()) {
    group = found->second;
  } else if (!refresh) {
    // A tile that comes in gets its group; a refresh never makes one.
    group = _tiles.emplace(key, std::make_shared<ProceduralGroup>()).first->second;
  }
  // The movable group follows the same rule as the tile's group.
  const std::shared_ptr<ProceduralGroup> movable = _movabledGroup;
  for (const std::shared_ptr<ProceduralGroup>& each : {group, movable}) {
    if (!each || (refresh && !each->IsNeedUpdate())) continue;
    world_walk::EachMember(*each, &World::CheckSightAndQueue);
    each->SetIsNeedUpdate(false);
    if (!refresh) AddVisible(each);
  }
  UpdatePermanent(nullptr);
}

void World::DestroyTile(int32_t tx, int32_t tz) {
  const auto found = _tiles.find(TileKey(tx, tz));
  if (found == _tiles.end()) return;
  const std::shared_ptr<ProceduralGroup> group = found->second;
  int count = 0;
  world_walk::EachMember(*group, [&count](const std::shared_ptr<ProceduralLua>& member) {
    // The own city keeps its scene objects whatever tile goes.
    if (IsOwnCity(*member)) return;
    member->Destroy();
    member->SetIsNeedUpate(true);
    ++count;
  });
  std::erase(_visibles, group);
  if (AppDefine::LogHas(kTileLogMask)) {
    engine::Debug::LogWarning(Format("DestroyTile {0}, {1}, remove:{2}", tx, tz, count));
  }
}

inline ProceduralTile* World::ForestCheckTileAt(const ProceduralMgr& streaming, const TileXZ& at) {
  const ForestTileLookup& last = forestCheckLookup;
  if (last.streaming == &streaming && last.tileListVersion == ProceduralMgr::tileListVersion &&
      last.at == at) {
    return last.tile;
  }
  return LookUpForestTile(streaming, at);
}

ProceduralTile* World::LookUpForestTile(const ProceduralMgr& streaming, const TileXZ& at) {
  forestCheckLookup = {&streaming, ProceduralMgr::tileListVersion, at,
                       streaming.FindTile(at.x, at.z)};
  return forestCheckLookup.tile;
}

inline void World::CollectForestCheck(const ProceduralLua& member) {
  const ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (!streaming) return;
  const TileXZ at = member.Tile();
  ProceduralTile* const tile = ForestCheckTileAt(*streaming, at);
  if (tile && tile->TileObjectChanged()) CollectForestCircle(member, at, tile);
}

void World::CollectForestCircle(const ProceduralLua& member, const TileXZ& at,
                                ProceduralTile* tile) {
  if (std::find(forestCheckTiles.begin(), forestCheckTiles.end(), tile) == forestCheckTiles.end()) {
    forestCheckTiles.push_back(tile);
  }
  if (member.ElementType == ElementTagType::Monster || member.ElementType == ElementTagType::Troop)
    return;
  float radius = 0.0f;
  switch (member.ElementSize) {
    case ElementSizeType::City:
      radius = CityOccupyingDistance;
      break;
    case ElementSizeType::Element:
      radius = ElemOccupyingDistance;
      break;
    case ElementSizeType::ElementLittle:
      radius = ElemLittleOccupyingDistance;
      break;
    default:
      break;
  }
  const engine::Vector3& p = member._worldPosition;
  forestCheckResult[{at.x, at.z}].push_back(engine::Vector4(p.x, p.y, p.z, radius));
}

void World::RefreshTile() {
  // The lists keep their room from refresh to refresh: a refresh over tiles seen before
  // allocates nothing. A tile's list that stays empty asks the forest for nothing.
  for (auto& entry : forestCheckResult) entry.second.clear();
  world_walk::EachMemberOfGroups(_visibles, [this](const std::shared_ptr<ProceduralLua>& member) {
    CheckSightAndQueue(member);
    CollectForestCheck(*member);
  });
  const bool anyCircle = std::any_of(forestCheckResult.begin(), forestCheckResult.end(),
                                     [](const auto& entry) { return !entry.second.empty(); });
  if (anyCircle) {
    if (ProceduralMgr* streaming = ProceduralMgr::Instance())
      streaming->UpdateForest(forestCheckResult);
  }
  for (ProceduralTile* tile : forestCheckTiles) tile->SetTileObjectChanged(false);
  forestCheckTiles.clear();
  UpdatePermanent(nullptr);
}

void World::UpdatePermanent(
    const std::function<void(const std::shared_ptr<ProceduralLua>&)>& action) {
  // A script the action calls may add or remove permanent objects: each step finds the next
  // id after the one it told, so the walk stays sound without a copy.
  for (auto it = _permanent.begin(); it != _permanent.end();) {
    const int64_t id = it->first;
    const std::shared_ptr<ProceduralLua> object = it->second;
    if (action) action(object);
    QueueWhenNeeded(object, false);
    it = _permanent.upper_bound(id);
  }
}

void World::OnLodChanged(int32_t oldLv, int32_t newLv) {
  World* world = Instance();
  world_walk::EachMemberOfGroups(world->_visibles,
                                 [oldLv, newLv](const std::shared_ptr<ProceduralLua>& member) {
                                   member->Refresh(oldLv, newLv);
                                   QueueWhenNeeded(member, false);
                                 });
  if (const std::shared_ptr<ProceduralCity> own = GetHotCity()) {
    own->Refresh(oldLv, newLv);
    QueueWhenNeeded(own, own->Prior());
  }
  world->UpdatePermanent([oldLv, newLv](const std::shared_ptr<ProceduralLua>& object) {
    object->Refresh(oldLv, newLv);
  });
  if (BuildManager* buildings = BuildManager::Instance()) buildings->Refresh(oldLv, newLv);
}

void World::RefreshVisablesElement() {
  const int32_t level = CurrentZoomLevel();
  ForeachVisables([level](const std::shared_ptr<ProceduralLua>& member) {
    if (member->ElementType == ElementTagType::Element) {
      member->CallScriptFunc("OnLodChanged", {lua::Value(), level});
    }
  });
}

void World::ForeachVisables(
    const std::function<void(const std::shared_ptr<ProceduralLua>&)>& action) {
  if (!action) return;
  world_walk::EachMemberOfGroups(_visibles, action);
  // The movable group is in the visible set too once a tile came in: its members are visited
  // a second time here.
  const std::shared_ptr<ProceduralGroup> movable = _movabledGroup;
  world_walk::EachMember(*movable, action);
}

void World::UpdateTileForce(bool checkLod) {
  World* world = Instance();
  SightManager* sight = SightManager::Instance();
  const int32_t level = sight ? sight->GetLevel() : CurrentZoomLevel();
  const auto force = [checkLod, level](const std::shared_ptr<ProceduralLua>& member) {
    if (checkLod) member->CheckUpdatePrefabByLod(level);
    QueueWhenNeeded(member, member->Prior());
  };
  world_walk::EachMemberOfGroups(world->_visibles, force);
  const std::shared_ptr<ProceduralGroup> movable = world->_movabledGroup;
  world_walk::EachMember(*movable, force);
  world->UpdatePermanent(nullptr);
}

bool World::IsInSight(int32_t x, int32_t y, float border) {
  const engine::Vector3 position = Coord2Pos(x, y, 0);
  return CameraManager::CheckPointInRect(CameraManager::CreateCameraTestRect(border), position.x,
                                         position.z);
}

bool World::IsVisiableLoaded() {
  const std::shared_ptr<ProceduralCity> own = GetHotCity();
  if (!own || !own->GetMainObject()) return false;
  World* world = Instance();
  bool loaded = true;
  const auto check = [&loaded](const std::shared_ptr<ProceduralLua>& member) {
    if (loaded && member->IsNeedGenerate() && !member->IsLoaded()) loaded = false;
  };
  world_walk::EachMemberOfGroups(world->_visibles, check);
  const std::shared_ptr<ProceduralGroup> movable = world->_movabledGroup;
  if (loaded) world_walk::EachMember(*movable, check);
  return loaded;
}

void World::SwithShadowMode(bool /*simple*/) {
  // The shadow switch belongs to the map creatures (monsters of unit type Monster); their
  // classes join the registry with the world-monsters issue, so no registered element has one
  // yet and there is nothing to switch.
}

}  // namespace orvessa
