#include "marches/MarchesSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsSettings.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

void RegisterMarchesSubsystem() {
  engine::TypeRegistry::Add(TroopsMgr::StaticType());
  // The simplified display thresholds among the user settings.
  ProvideTroopsSettings();

  ScriptBindingList& bindings = ScriptBindingList::Shared();
  bindings.Add(RegisterTroopsMgr);
  bindings.Add(RegisterMapBiology);
  bindings.Add(RegisterUnitType);
  bindings.Add(RegisterProceduralMonster);
  RegisterMarchesConfigKeys();
}

}  // namespace orvessa
