#include "world/WorldSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "world/World.h"

namespace orvessa {

void RegisterWorldSubsystem() {
  engine::TypeRegistry::Add(World::StaticType());
  ScriptBindingList::Shared().Add(RegisterWorld);
}

}  // namespace orvessa
