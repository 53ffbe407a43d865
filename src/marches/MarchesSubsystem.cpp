#include "marches/MarchesSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterMarchesSubsystem() {
  engine::TypeRegistry::Add(TroopsMgr::StaticType());

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterTroopsMgr);
  bindings.Add(RegisterMapBiology);
  RegisterMarchesConfigKeys();
}

}  // namespace orvessa
