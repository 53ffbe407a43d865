/*
 * Registers the NPC container and controller as engine types and lists the script bindings of the
 * NPC classes.
 */
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/TypeRegistry.h"
#include "world/NpcContainer.h"
#include "world/NpcController.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

void RegisterCityNpcs() {
  engine::TypeRegistry::Add(NpcContainer::StaticType());
  engine::TypeRegistry::Add(NpcController::StaticType());
  // BuildNpc and NpcLine get a script binding but no entry in the type registry here; the two
  // component classes get both.
  ScriptBindingList::Shared().Add(RegisterBuildNpc);
  ScriptBindingList::Shared().Add(RegisterNpcLine);
  ScriptBindingList::Shared().Add(RegisterNpcContainer);
  ScriptBindingList::Shared().Add(RegisterNpcController);
}

}  // namespace orvessa
