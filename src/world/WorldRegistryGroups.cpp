// The world registry's filing: the tile groups and the movable group, what a new object does to
// its group and the streaming manager, and how an object leaves the registry.

#include <memory>

#include "camera/SightManager.h"
#include "platform/engine/app/Debug.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/objects/ProceduralGroup.h"
#include "world/objects/ProceduralLua.h"
#include "world/objects/WorldObjectPool.h"

namespace orvessa {

// A plain check with a warning: it changes nothing, so a caller that is about to add an object has
// to test the result itself.
bool World::CanAddObjects() {
  if (SightManager::Instance()) return true;
  engine::Debug::LogWarning("Not create SightManager in AddElemnt.");
  return false;
}

// With `create` false, an unknown key gives null and leaves the table as it was, so removal paths
// can look up a group without leaving an empty one behind.
std::shared_ptr<ProceduralGroup> World::GetProceduralGroup(int32_t key, bool create) {
  TileGroupTable& tiles = Instance()->_tiles;
  if (const std::shared_ptr<ProceduralGroup>* found = tiles.Find(key)) return *found;
  if (!create) return nullptr;
  return *tiles.FindOrAdd(key);
}

std::shared_ptr<ProceduralGroup> World::GetMovableGroup(int32_t /*key*/, bool /*create*/) {
  return Instance()->_movabledGroup;
}

// A null element gives false. Only Monster counts; a MonsterBoss does not.
bool World::IsMoveableGroup(const std::shared_ptr<ProceduralLua>& element) {
  return element && element->ElementType == ElementTagType::Monster;
}

void World::FileInTileGroup(const std::shared_ptr<ProceduralLua>& object, float occupyingDistance) {
  const int32_t key = object->Key();
  const std::shared_ptr<ProceduralGroup> group = GetProceduralGroup(key, true);
  group->Add(object);
  // The key is stored because Key() may give another value later; removal and refiling need the
  // one the object was added under.
  _filedKey[object.get()] = key;
  ProceduralMgr* streaming = ProceduralMgr::Instance();
  if (streaming) streaming->UpdateForest(object->_worldPosition, occupyingDistance);
  group->SetIsNeedUpdate(true);
  if (streaming) streaming->SetPulseUpdate(true);
}

// Looks the group up by the stored key, not by Key(), so an object whose key has changed is still
// taken out of the group that holds it. An object that was never filed is ignored.
void World::UnfileFromTileGroup(const std::shared_ptr<ProceduralLua>& object) {
  const auto filed = _filedKey.find(object.get());
  if (filed == _filedKey.end()) return;
  if (const std::shared_ptr<ProceduralGroup> group = GetProceduralGroup(filed->second, false)) {
    group->Remove(object);
  }
  // Erased even when the group is gone. The map is keyed by raw address, so a leftover entry could
  // later match a different object at the same address.
  _filedKey.erase(filed);
}

// Moves an object whose key no longer matches its stored one. Filed under 12 with Key() now 13, it
// leaves group 12, joins group 13, the stored key becomes 13 and the result is true. An unfiled
// object or an unchanged key gives false and touches nothing.
bool World::RefileInTileGroup(const std::shared_ptr<ProceduralLua>& object) {
  const auto filed = _filedKey.find(object.get());
  if (filed == _filedKey.end() || filed->second == object->Key()) return false;
  if (const std::shared_ptr<ProceduralGroup> old = GetProceduralGroup(filed->second, false)) {
    old->Remove(object);
    old->SetIsNeedUpdate(true);
  }
  // Adding marks the new group as changed.
  GetProceduralGroup(object->Key(), true)->Add(object);
  filed->second = object->Key();
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) streaming->SetPulseUpdate(true);
  return true;
}

// Goes to the pool last, once Destroy and Release have run on it. The groups and the stored key
// are not touched here; UnfileFromTileGroup does that.
void World::DiscardObject(const std::shared_ptr<ProceduralLua>& object) {
  object->Destroy();
  object->Release();
  WorldObjectPool::Release(object);
}

}  // namespace orvessa
