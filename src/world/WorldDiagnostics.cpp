// The world's diagnostic switches and dumps.

#include <cstddef>
#include <memory>
#include <string>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppLogMask.h"
#include "marches/MapBiology.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "world/MapBuildingMover.h"
#include "world/ProceduralCity.h"
#include "world/World.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralGroup.h"

namespace orvessa {

namespace {

// An object out of sight keeps its active state, and one without a main object has nothing to
// switch.
void ShowInSight(const ProceduralBase& object, engine::SceneObject* main, bool visible) {
  if (object.IsInSight() && main) main->SetActive(visible);
}

// A monster of the dumps is an element that is a map creature.
bool IsMapCreature(const ProceduralElememt& element) {
  // The cast yields null for an element of another class, so only MapBiology and types derived
  // from it count.
  return dynamic_cast<const MapBiology*>(&element) != nullptr;
}

}  // namespace

// Acts once on the objects in sight now; the flag is not stored, so this call does not affect
// objects that come into sight later.
void World::ShowAll(bool visible) {
  for (const auto& entry : _cityDict) {
    ShowInSight(*entry.second, entry.second->GetMainObject(), visible);
  }
  for (const auto& entry : _elementDict) {
    ShowInSight(*entry.second, entry.second->GetMainObject(), visible);
  }
  for (const auto& entry : _creatureDict) {
    ShowInSight(*entry.second, entry.second->MainObject(), visible);
  }
  // The figures are the sizes of the whole registries, including objects passed over above.
  if (AppDefine::LogHas(AppLogMask::ProfileCheck)) {
    engine::Debug::LogWarning(Format("-- Change citits {0}.\n", _cityDict.size()));
    engine::Debug::LogWarning(Format("-- Change _elementDict {0}.\n", _elementDict.size()));
    engine::Debug::LogWarning(Format("-- Change _creatureDict {0}.\n", _creatureDict.size()));
  }
}

// Monsters and other elements both come from _elementDict, split by class. With 5 creatures, 2 of
// them having a main object, and 3 other elements that all have one, the line reads monster=2/5
// other=3/3.
void World::DebugPrint() {
  const World* world = Instance();
  // With no city being moved, the label is followed by an empty text.
  const std::shared_ptr<ProceduralCity> moving = world->_mapBuildingMover->MovingElement();
  engine::Debug::Log("MovingElement:" + (moving ? GetElementInfo(*moving) : std::string()));
  std::size_t monsters = 0;
  std::size_t monstersShown = 0;
  std::size_t others = 0;
  std::size_t othersShown = 0;
  for (const auto& entry : world->_elementDict) {
    const ProceduralElememt& element = *entry.second;
    // Shown means having a main object, whether or not it is active.
    const bool shown = element.GetMainObject() != nullptr;
    if (IsMapCreature(element)) {
      ++monsters;
      monstersShown += shown ? 1 : 0;
    } else {
      ++others;
      othersShown += shown ? 1 : 0;
    }
  }
  Log::Info("-- Procedural Obj:  city={0} monster={1}/{2} other={3}/{4} ", world->_cityDict.size(),
            monstersShown, monsters, othersShown, others);
}

// Writes one line per tile group, with its key and its number of children.
void World::PrintTiles() {
  for (const auto& [key, group] : _tiles) {
    Log::Info("-- Procedural: {0}, {1}", key, group->Children().size());
  }
}

}  // namespace orvessa
