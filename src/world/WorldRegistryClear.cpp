// Clearing the world registry: every city, element, monster and creature leaves it at a map
// change; the permanent objects, the own city's id and position and the moving-mode state stay.

#include <memory>

#include "core/helper/TextFormat.h"
#include "platform/engine/app/Debug.h"
#include "world/BuildManager.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralDict.h"
#include "world/objects/ProceduralGroup.h"
#include "world/objects/WorldObjectPool.h"

namespace orvessa {

namespace {

// Every member of `group` taken down and pooled, then the group emptied.
void DiscardGroupMembers(ProceduralGroup& group) {
  const ProceduralGroup::Members members = group.Children();
  for (const std::shared_ptr<ProceduralLua>& member : members) {
    member->Destroy();
    member->Release();
    WorldObjectPool::Release(member);
  }
  group.ClearAll();
}

}  // namespace

void World::ClearAll(bool removeTiles) {
  for (const auto& [key, group] : _tiles) DiscardGroupMembers(*group);
  if (removeTiles) {
    _visibles.clear();
    _tiles.Clear();
  }
  DiscardGroupMembers(*_movabledGroup);
  _cityDict.clear();
  _elementDict.clear();
  _filedKey.clear();
  for (const auto& entry : _creatureDict) {
    entry.second->Destroy();
    entry.second->Release();
    WorldObjectPool::ReleaseCreature(entry.second);
  }
  _creatureRemovals += _creatureDict.size();
  _creatureDict.clear();
  _creatureGroup.clear();
  engine::Debug::LogWarning(Format("World ClearAll rmtiles:{0}. _visibles:{1}",
                                   removeTiles ? "True" : "False", _visibles.size()));
}

void World::ClearMap(const lua::LuaFunction& endCall, bool removeTiles) {
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) streaming->Reset(removeTiles);
  Instance()->ClearAll(removeTiles);
  if (BuildManager* builds = BuildManager::Instance()) builds->ClearAll();
  if (!endCall.IsEmpty()) endCall.Call();
}

}  // namespace orvessa
