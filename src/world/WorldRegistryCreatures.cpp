// The world registry's light creatures and effects: named creature groups, the creatures by
// (group, id), and the dynamic creatures of the "Creature" group.

#include <memory>
#include <string>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralDict.h"
#include "world/objects/WorldObjectPool.h"

namespace orvessa {

// Creatures are held twice: in _creatureDict under the pair (group, id), and in the named
// ProceduralDict of their group. AddCreature writes both, and RemoveCreature and
// RemoveCreatureByID clear both through DiscardCreatureMember, but RemoveCreatureSimple drops just
// the first. The two can therefore differ, and it matters which one a method reads. Entries erased
// from _creatureDict are counted in _creatureRemovals. The static calls from ShowCreature on work
// on the group DynmaicCreatureKey with ids drawn from CreatureMaxID.
std::shared_ptr<ProceduralCreature> World::FindCreature(const std::string& group,
                                                        int64_t id) const {
  const auto found = _creatureDict.find({group, id});
  return found == _creatureDict.end() ? nullptr : found->second;
}

// An id is unique only within its group, so this walks the whole map and takes the first match in
// its order. With ("a", 7) ahead of ("b", 7), id 7 gives the one in "a". The end iterator means no
// match.
InsertionOrderedMap<World::CreatureKey, std::shared_ptr<ProceduralCreature>>::iterator
World::FirstCreatureWithId(int64_t id) {
  for (auto entry = _creatureDict.begin(); entry != _creatureDict.end(); ++entry) {
    if (entry->first.second == id) return entry;
  }
  return _creatureDict.end();
}

std::shared_ptr<ProceduralCreature> World::AddCreature(const std::string& group, int64_t id,
                                                       int32_t x, int32_t y,
                                                       const std::string& prefab, float scale,
                                                       const std::string& loadedEvt) {
  // A creature at the map origin counts as always in sight.
  return AddCreature(group, id, Coord2Pos(x, y, 0), prefab, scale, loadedEvt, x == 0 && y == 0);
}

std::shared_ptr<ProceduralCreature> World::AddCreature(const std::string& group, int64_t id,
                                                       const engine::Vector3& worldPosition,
                                                       const std::string& prefab, float scale,
                                                       const std::string& loadedEvt,
                                                       bool alwaysInSight) {
  const auto [entry, isNew] = _creatureDict.try_emplace({group, id}, nullptr);
  if (isNew) {
    entry->second = WorldObjectPool::SpawnCreature();
    // Set before Add, which is given nothing but the object, and needed again when
    // DiscardCreatureMember builds the key from _id.
    entry->second->_id = id;
    GetCreatureGroup(group, true)->Add(entry->second);
  }
  // Held apart from the map entry: a script the loaded event reaches may remove the creature.
  std::shared_ptr<ProceduralCreature> creature = entry->second;
  creature->_scale = scale;
  creature->_prefab = prefab;
  creature->_isSprite = false;
  creature->SetAlwasyInSight(alwaysInSight);
  creature->SetPos(worldPosition);
  // Attached before GenerateSimple, so that a load finishing inside that call still finds its
  // listener. The event name is captured by value because the listener may outlive this call.
  if (!loadedEvt.empty()) {
    // Each call adds one more listener; the event fires once and drops them.
    creature->OnObjectLoaded().AddListener([loadedEvt](engine::SceneObject* loaded) {
      KEGUITools::EmitEvent(loadedEvt, lua::Value(loaded));
    });
  }
  if (ProceduralMgr* streaming = ProceduralMgr::Instance()) {
    streaming->GenerateSimple(creature, false);
  }
  return creature;
}

void World::MoveCreature(const std::string& group, int64_t id, int32_t x, int32_t y, float scale) {
  const std::shared_ptr<ProceduralCreature> creature = FindCreature(group, id);
  if (!creature) {
    engine::Debug::LogWarning(Format("Not found creature id:{0} key:{1}.\n", id, group));
    return;
  }
  // The creature is changed in place, with no call to GenerateSimple. The always-in-sight rule for
  // the origin belongs to AddCreature and is not worked out again for the new coordinates.
  creature->_scale = scale;
  creature->SetPos(x, y);
}

// Takes down one group member and, if it is still registered, erases and pools it. The caller must
// pass a pointer of its own, not a reference into _creatureDict, because the member is used after
// the erase. Removing it from the group is also the caller's part.
void World::DiscardCreatureMember(const std::string& group,
                                  const std::shared_ptr<ProceduralCreature>& member) {
  const auto registered = _creatureDict.find({group, member->_id});
  // The object is compared as well as the key. After RemoveCreatureSimple(7), the same group and
  // id may have been added again with another object, and that newer entry must not be erased on
  // behalf of the old member.
  if (registered != _creatureDict.end() && registered->second == member) {
    member->Destroy();
    member->Release();
    _creatureDict.erase(registered);
    ++_creatureRemovals;
    WorldObjectPool::ReleaseCreature(member);
    return;
  }
  // A member that RemoveCreatureSimple already returned to the pool: when the pool has handed
  // it out to another creature since, it is that creature now and stays; otherwise it is taken
  // down, but not pooled a second time.
  for (const auto& entry : _creatureDict) {
    if (entry.second == member) return;
  }
  member->Destroy();
  member->Release();
}

void World::RemoveCreature(const std::string& group) {
  const std::shared_ptr<ProceduralDict> dict = GetCreatureGroup(group, false);
  if (!dict) return;
  // A copy, so that the walk does not depend on the group while its members are being taken down.
  const ProceduralDict::Entries members = dict->Children();
  for (const auto& [id, member] : members) {
    if (auto creature = std::dynamic_pointer_cast<ProceduralCreature>(member)) {
      DiscardCreatureMember(group, creature);
    }
  }
  // The emptied group stays in _creatureGroup, so a later RemoveCreatureByID finds the group and
  // reports a missing member, not a missing group.
  dict->ClearAll();
}

void World::RemoveCreatureSimple(int64_t id) {
  const auto first = FirstCreatureWithId(id);
  if (first == _creatureDict.end()) return;
  // Copied out first, as the erase destroys the entry that the iterator points to.
  const std::shared_ptr<ProceduralCreature> creature = first->second;
  // Kept in its group: a later RemoveCreature of the group still takes it down.
  _creatureDict.erase(first);
  ++_creatureRemovals;
  WorldObjectPool::ReleaseCreature(creature);
}

void World::RemoveCreatureByID(const std::string& group, int64_t id) {
  const std::shared_ptr<ProceduralDict> dict = GetCreatureGroup(group, false);
  // An unknown group is always reported; an unknown id in a known group is reported only at UILog
  // 2 or higher.
  if (!dict) {
    KEGUITools::LuaWarning(Format("Missing Creature group {0}, id:{1}", group, id));
    return;
  }
  const auto member = std::dynamic_pointer_cast<ProceduralCreature>(dict->Get(id));
  if (!member) {
    if (AppDefine::UILog >= 2) {
      KEGUITools::LuaWarning(Format("Missing Creature in {0} group, id:{1}", group, id));
    }
    return;
  }
  // Out of the group before it goes to the pool. Left in, the object could be handed out again and
  // then be met by a later RemoveCreature of this group.
  dict->RemoveByID(id);
  DiscardCreatureMember(group, member);
}

// Reads the group, not _creatureDict, so it still returns a creature that RemoveCreatureSimple has
// dropped, where FindCreature would give null.
std::shared_ptr<ProceduralCreature> World::GetCreatureByID(const std::string& group, int64_t id) {
  const std::shared_ptr<ProceduralDict> dict = GetCreatureGroup(group, false);
  if (!dict) {
    KEGUITools::LuaWarning(Format("Missing Creature group {0}, id:{1}", group, id));
    return nullptr;
  }
  return std::dynamic_pointer_cast<ProceduralCreature>(dict->Get(id));
}

// Without create, an unknown name gives null and leaves no empty group behind, so such callers
// have to check the result.
std::shared_ptr<ProceduralDict> World::GetCreatureGroup(const std::string& name, bool create) {
  const auto found = _creatureGroup.find(name);
  if (found != _creatureGroup.end()) return found->second;
  if (!create) return nullptr;
  return _creatureGroup.emplace(name, std::make_shared<ProceduralDict>()).first->second;
}

void World::ForeachCreature(
    const std::function<void(const std::shared_ptr<ProceduralCreature>&)>& action) {
  if (!action) return;
  // Over a copy: the action may add or remove creatures.
  std::vector<std::shared_ptr<ProceduralCreature>> creatures;
  creatures.reserve(_creatureDict.size());
  for (const auto& entry : _creatureDict) creatures.push_back(entry.second);
  for (const std::shared_ptr<ProceduralCreature>& creature : creatures) action(creature);
}

int64_t World::ShowCreature(const std::string& prefab, int32_t x, int32_t y, float scale,
                            const std::string& loadedEvt) {
  // Raised before use, so a counter at 41 gives id 42. The caller needs the returned id to move,
  // hide, bind or update the creature later.
  const int64_t id = ++CreatureMaxID;
  Instance()->AddCreature(DynmaicCreatureKey, id, x, y, prefab, scale, loadedEvt);
  return id;
}

void World::MoveCreature(int64_t id, int32_t x, int32_t y, float scale) {
  Instance()->MoveCreature(DynmaicCreatureKey, id, x, y, scale);
}

void World::HideCreature(int64_t id) {
  Instance()->RemoveCreatureByID(DynmaicCreatureKey, id);
}

void World::BindCreature(int64_t entityId, int32_t type, int64_t creatureId) {
  // Only cities can hold a creature here; any other type is ignored without a message.
  if (type != static_cast<int32_t>(ElementTagType::City)) return;
  const std::shared_ptr<ProceduralCity> city = GetCityByID(entityId);
  if (!city) return;
  const std::shared_ptr<ProceduralDict> dict =
      Instance()->GetCreatureGroup(DynmaicCreatureKey, false);
  const std::shared_ptr<ProceduralBase> creature = dict ? dict->Get(creatureId) : nullptr;
  // The owner check makes a repeated bind of the same pair harmless: the creature is attached to
  // the city once.
  if (creature && !creature->IsOwner(city)) city->Attach(creature);
}

void World::UpdateCreature(int64_t id, const lua::LuaTable& param) {
  const std::shared_ptr<ProceduralDict> dict =
      Instance()->GetCreatureGroup(DynmaicCreatureKey, false);
  const auto creature =
      std::dynamic_pointer_cast<ProceduralCreature>(dict ? dict->Get(id) : nullptr);
  if (!creature || !param.IsValid()) return;
  // Opaque black stands for "no colour given". A table that asks for exactly (0, 0, 0, 1)
  // therefore leaves the creature's colour as it is.
  const engine::Color black(0.0f, 0.0f, 0.0f, 1.0f);
  const engine::Color color = param.TryGet<engine::Color>("color", black);
  if (!(color == black)) creature->UpdateColor(color);
  // Tested by key, so an explicit 0 is applied while a missing key keeps the present border.
  if (param.ContainsKey("lSightBorderSize")) {
    creature->SetSightBorderSize(param.TryGet<float>("lSightBorderSize", 0.0f));
  }
}

}  // namespace orvessa
