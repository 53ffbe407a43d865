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
  // The creatures' shared vocabulary and data records.
  bindings.Add(RegisterMapBiology);
  bindings.Add(RegisterUnitType);

  // The server-time path walker and the route types.
  bindings.Add(RegisterProceduralMonster);
  bindings.Add(RegisterTroopsRunningHelper);

  // The march manager and its companions.
  bindings.Add(RegisterTroopsMgr);

  RegisterMarchesConfigKeys();
}

}  // namespace orvessa
