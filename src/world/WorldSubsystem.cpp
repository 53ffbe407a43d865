/*
 * Announces the world's classes to the engine and to the scripting layer in one call. Component
 * types go straight into the type registry, while the binding functions are only put on a shared
 * list, to be run later with a Lua state. The remaining areas, from the city NPCs to the map data,
 * have registration functions of their own, which are called on the spot.
 */
#include "world/WorldSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "world/BuildManager.h"
#include "world/CityEditorBindings.h"
#include "world/ColliderPlusTest.h"
#include "world/ElementTag.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/mapdata/MapDataRegistration.h"

namespace orvessa {

// Needs no Lua state: a name without parentheses is passed on as a function, not called.
void RegisterWorldSubsystem() {
  engine::TypeRegistry::Add(ElementTag::StaticType());
  engine::TypeRegistry::Add(ProceduralMgr::StaticType());
  engine::TypeRegistry::Add(BuildManager::StaticType());
  ScriptBindingList::Shared().Add(RegisterWorld);
  ScriptBindingList::Shared().Add(RegisterElementTag);
  ScriptBindingList::Shared().Add(RegisterProceduralMgr);
  ScriptBindingList::Shared().Add(RegisterProceduralTile);
  ScriptBindingList::Shared().Add(RegisterForestObjItem);
  // The streamed-object tree, base classes before the classes below them.
  ScriptBindingList::Shared().Add(RegisterElementFlag);
  ScriptBindingList::Shared().Add(RegisterElementSizeType);
  // A new class of this tree goes after its base in the list.
  ScriptBindingList::Shared().Add(RegisterProceduralBase);
  ScriptBindingList::Shared().Add(RegisterProceduralLua);
  ScriptBindingList::Shared().Add(RegisterProceduralGroup);
  ScriptBindingList::Shared().Add(RegisterProceduralDict);
  ScriptBindingList::Shared().Add(RegisterProceduralCity);
  ScriptBindingList::Shared().Add(RegisterBuildEntity);
  ScriptBindingList::Shared().Add(RegisterBuildsGroup);
  ScriptBindingList::Shared().Add(RegisterBuildManager);
  // Map elements, light creatures and their pools.
  ScriptBindingList::Shared().Add(RegisterProceduralElememt);
  ScriptBindingList::Shared().Add(RegisterProceduralCreature);
  ScriptBindingList::Shared().Add(RegisterWorldObjectPool);
  // Moving mode.
  engine::TypeRegistry::Add(ColliderPlusTest::StaticType());
  // The mover gets only a binding here, while ColliderPlusTest is added both as a component type
  // and as a binding.
  ScriptBindingList::Shared().Add(RegisterMapBuildingMover);
  ScriptBindingList::Shared().Add(RegisterColliderPlusTest);
  // Called directly because it takes no Lua state and so is not itself a binding.
  RegisterCityNpcs();
  // The building sprite container and the city layout editor's records.
  RegisterCityEditorTypes();
  // The placement grid shown on the ground.
  RegisterPlacementGrid();
  RegisterWorldConfigKeys();
  RegisterWorldCommands();
  RegisterMapData();
}

}  // namespace orvessa
