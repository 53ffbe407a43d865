#include "world/WorldSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "world/BuildManager.h"
#include "world/ElementTag.h"
#include "world/ProceduralMgr.h"
#include "world/World.h"
#include "world/mapdata/MapDataRegistration.h"

namespace orvessa {

void RegisterWorldSubsystem() {
  engine::TypeRegistry::Add(World::StaticType());
  engine::TypeRegistry::Add(ElementTag::StaticType());
  engine::TypeRegistry::Add(ProceduralMgr::StaticType());
  engine::TypeRegistry::Add(BuildManager::StaticType());
  ScriptBindingList::Shared().Add(RegisterWorld);
  ScriptBindingList::Shared().Add(RegisterElementTag);
  ScriptBindingList::Shared().Add(RegisterProceduralMgr);
  ScriptBindingList::Shared().Add(RegisterProceduralTile);
  ScriptBindingList::Shared().Add(RegisterProceduralCity);
  ScriptBindingList::Shared().Add(RegisterBuildManager);
  RegisterWorldConfigKeys();
  RegisterWorldCommands();
  RegisterMapData();
}

}  // namespace orvessa
