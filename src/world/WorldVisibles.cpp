// The visible set of tile groups: what happens to their objects when a ground tile comes in or
// goes out, when the camera's test rectangle moves and when the zoom level changes.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <cassert>

#include "camera/CameraManager.h"
#include "camera/CameraTestRect.h"
#include "camera/SightManager.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "marches/MapBiology.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/time/Time.h"
#include "world/BuildManager.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"
#include "world/WorldGroupWalk.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralGroup.h"
#include "world/objects/ProceduralLua.h"
#include "world/objects/SightRecord.h"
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

// What the sight decisions of a run of members read besides their records: the rig's test
// rectangle, the real-time clock and the streaming manager. Read once for a run of members
// whose steps run no code, and again after a member whose step ran the object's own code (a
// script it calls, a destroy), which may have changed any of them.
struct World::SightStretch {
  // Reads them again when a step ran code since the last reading.
  void Renew() {
    if (current) return;
    rect = CameraTestRect(CameraManager::Instance());
    now = engine::Time::RealtimeSinceStartup();
    streaming = ProceduralMgr::Instance();
    current = true;
  }
  // After a step that ran the object's code.
  void Forget() { current = false; }

  CameraTestRect rect;
  float now = 0.0f;
  const ProceduralMgr* streaming = nullptr;
  bool current = false;
};

// The step's outcome, case by case, for the hooks the record names (any other class is asked):
// - out of sight and staying so: nothing for the base's hooks; an element runs its delayed
//   destroy, which changes nothing while its deadline runs and has not passed;
// - in sight and staying so: generation when the update flag is set;
// - always in sight: no sight test; generation when the update flag is set;
// - the test's answer differs from the stored flag: the object changes (asked).
inline bool World::IsSightStepIdle(const SightRecord& sight, const ProceduralLua& member,
                                   const CameraTestRect& rect, float now) {
  using R = SightRecord;
  const uint8_t state = sight.state & R::kSightBits;
  if (state == R::kElementHooks) [[likely]] {
    return !rect.Contains(sight.x, sight.z, sight.border) &&
           ProceduralElememt::IsDestroyDeadlinePending(sight.destroyTime, now);
  }
  switch (state) {
    case R::kBaseHooks:
      return !rect.Contains(sight.x, sight.z, sight.border);
    case R::kElementHooks | R::kInSight:
    case R::kBaseHooks | R::kInSight:
      return rect.Contains(sight.x, sight.z, sight.border) && !member._needUpdate;
    default:
      // Always in sight (whatever the stored flag) with known hooks, or hooks of its own.
      return (state & R::kAlwasyInSight) != 0 &&
             (state & (R::kBaseHooks | R::kElementHooks)) != 0 && !member._needUpdate;
  }
}

// An element out of sight and staying so runs its delayed destroy alone; one that is not
// generated has nothing to destroy, so the step only starts or clears its deadline: no script
// runs and nothing else changes.
inline bool World::IsSightStepDeadlineOnly(const SightRecord& sight, const ProceduralLua& member,
                                           const CameraTestRect& rect) {
  return (sight.state & SightRecord::kSightBits) == SightRecord::kElementHooks &&
         !rect.Contains(sight.x, sight.z, sight.border) &&
         !static_cast<const ProceduralElememt&>(member)._generated;
}

namespace {

// A ground tile as one number, so that the members of a run compare theirs in one step.
uint64_t TileBits(const TileXZ& tile) {
  return std::bit_cast<uint64_t>(tile);
}

// The most common idle step, told without a branch per test: an element without a border,
// out of sight and staying so, whose destroy deadline runs and has not passed.
bool IsQuietElement(const SightRecord& sight, const CameraTestRect& rect, float now) {
  return (sight.state == SightRecord::kElementHooks) & !rect.Contains(sight.x, sight.z) &
         !(sight.destroyTime < now);
}

}  // namespace

template <bool kForestCheck>
inline std::size_t World::PassIdleMembers(const ProceduralGroup& group, std::size_t from,
                                          const SightStretch& stretch) {
  // No code runs here, so the group, the rectangle, the clock and the tiles stay as read.
  const ProceduralGroup::Members& members = group.Children();
  const std::size_t size = members.size();
  if (from >= size) return size;
  const CameraTestRect rect = stretch.rect;
  const float now = stretch.now;
  // The forest check of CollectForestCheck, with the tile looked up once for the members that
  // stand on the same tile one after another (a group's members mostly stand on one).
  const ProceduralMgr* const streaming = stretch.streaming;
  uint64_t forestAt = 0;
  ProceduralTile* forestTile = nullptr;
  bool forestChanged = false;
  const auto lookUpForest = [&](const TileXZ& at) {
    forestTile = ForestCheckTileAt(*streaming, at);
    forestChanged = forestTile && forestTile->TileObjectChanged();
    forestAt = TileBits(at);
  };
  if constexpr (kForestCheck) lookUpForest(group.SightAt(from).tile);
  std::size_t i = from;
  for (; i < size; ++i) {
    const SightRecord& sight = group.SightAt(i);
#ifndef NDEBUG
    {
      // The record is a copy: a writer that left it behind shows here in the debug builds.
      const ProceduralLua& member = *members[i];
      const auto same = [](float a, float b) {
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
      };
      const auto* element = dynamic_cast<const ProceduralElememt*>(&member);
      assert(same(sight.x, member._worldPosition.x) && same(sight.z, member._worldPosition.z) &&
             same(sight.border, member._sightBorderSize) && sight.InSight() == member._inSight &&
             sight.AlwasyInSight() == member._alwasyinSight && sight.tile == member._tile &&
             same(sight.destroyTime, element ? element->_destroyTime : 0.0f));
    }
#endif
    bool quiet = IsQuietElement(sight, rect, now);
    if constexpr (kForestCheck) quiet &= (TileBits(sight.tile) == forestAt) & !forestChanged;
    if (quiet) [[likely]] {
      continue;
    }
    const ProceduralLua& member = *members[i];
    if (!IsSightStepIdle(sight, member, rect, now)) {
      if (!IsSightStepDeadlineOnly(sight, member, rect)) break;
      static_cast<ProceduralElememt&>(*members[i]).DestroyByOutSight();
    }
    if constexpr (!kForestCheck) continue;
    if (TileBits(sight.tile) != forestAt) lookUpForest(sight.tile);
    if (forestChanged) CollectForestCircle(member, sight.tile, forestTile);
  }
  return i;
}

template <bool kForestCheck>
inline void World::ResightMembers(const std::shared_ptr<ProceduralGroup>& listed,
                                  SightStretch& stretch) {
  // As world_walk::EachMember: the size is read again at each step, and the group and the
  // member are held while the member's own code runs. Until then nothing can change them: an
  // idle member runs no code, so it is read in place, and `listed` (an entry of a list that
  // such code may change) is copied only before the first member that runs code.
  const ProceduralGroup& group = *listed;
  std::shared_ptr<ProceduralGroup> held;
  const ProceduralGroup::Members& members = group.Children();
  for (std::size_t i = 0;; ++i) {
    stretch.Renew();
    // Without a streaming manager, or while no tile has its objects changed, the forest check
    // finds nothing.
    const bool forest = kForestCheck && stretch.streaming && ProceduralTile::changedTiles != 0;
    i = forest ? PassIdleMembers<true>(group, i, stretch)
               : PassIdleMembers<false>(group, i, stretch);
    if (i >= members.size()) return;
    if (!held) held = listed;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): held, not borrowed.
    const std::shared_ptr<ProceduralLua> member = members[i];
    CheckSightAndQueue(member);
    stretch.Forget();
    if constexpr (kForestCheck) CollectForestCheck(*member);
  }
}

void World::AddVisible(const std::shared_ptr<ProceduralGroup>& group) {
  if (std::find(_visibles.begin(), _visibles.end(), group) == _visibles.end()) {
    _visibles.push_back(group);
  }
}

void World::GenerateTile(int32_t tx, int32_t tz, bool refresh) {
  const int32_t key = TileKey(tx, tz);
  // A tile that comes in gets its group; a refresh never makes one.
  const std::shared_ptr<ProceduralGroup>* listed =
      refresh ? _tiles.Find(key) : _tiles.FindOrAdd(key);
  // The movable group follows the same rule as the tile's group.
  const auto walked = [refresh](const std::shared_ptr<ProceduralGroup>* each) {
    return each && *each && (!refresh || (*each)->IsNeedUpdate());
  };
  if (walked(listed) || walked(&_movabledGroup)) {
    // Both groups are held before any member's step runs: a script it calls may change the
    // tile map and the movable group.
    const std::shared_ptr<ProceduralGroup> group = listed ? *listed : nullptr;
    const std::shared_ptr<ProceduralGroup> movable = _movabledGroup;
    SightStretch stretch;
    using Held = const std::shared_ptr<ProceduralGroup>*;
    for (const Held held : {Held{&group}, Held{&movable}}) {
      const std::shared_ptr<ProceduralGroup>& each = *held;
      if (!each || (refresh && !each->IsNeedUpdate())) continue;
      ResightMembers<false>(each, stretch);
      each->SetIsNeedUpdate(false);
      if (!refresh) AddVisible(each);
    }
  }
  UpdatePermanent(nullptr);
}

void World::DestroyTile(int32_t tx, int32_t tz) {
  // The streaming manager calls this again for every tile it keeps outside its square, most of
  // them long gone and without members: such a group runs no member code, so it needs neither
  // the held copy nor the walk, only to leave the visible list.
  ProceduralGroup* const raw = _tiles.FindGroup(TileKey(tx, tz));
  if (!raw) return;
  int count = 0;
  if (raw->Children().empty()) {
    std::erase_if(_visibles, [raw](const std::shared_ptr<ProceduralGroup>& listed) {
      return listed.get() == raw;
    });
  } else {
    const std::shared_ptr<ProceduralGroup> group = *_tiles.Find(TileKey(tx, tz));
    world_walk::EachMember(*group, [&count](const std::shared_ptr<ProceduralLua>& member) {
      // The own city keeps its scene objects whatever tile goes.
      if (IsOwnCity(*member)) return;
      member->Destroy();
      member->SetIsNeedUpate(true);
      ++count;
    });
    std::erase(_visibles, group);
  }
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
  SightStretch stretch;
  // By index, as world_walk::EachMemberOfGroups walks; each group is held once a member's own
  // code runs.
  for (std::size_t g = 0; g < _visibles.size(); ++g) ResightMembers<true>(_visibles[g], stretch);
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

void World::SwithShadowMode(bool simple) {
  // The shadow switch belongs to the map creatures: every registered monster, whichever kind.
  for (const auto& entry : Instance()->_elementDict) {
    ProceduralElememt& element = *entry.second;
    if (element.ElementType != ElementTagType::Monster) continue;
    if (auto* creature = dynamic_cast<MapBiology*>(&element)) creature->SwithShadowMode(simple);
  }
}

}  // namespace orvessa
