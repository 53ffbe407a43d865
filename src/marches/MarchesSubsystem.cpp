#include "marches/MarchesSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "marches/TroopsLodElement.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsSettings.h"
#include "marches/TroopsSoundHelper.h"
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
  bindings.Add(RegisterMapArmyStatus);
  bindings.Add(RegisterEnumTroopsProfession);
  bindings.Add(RegisterBiologyAttr);
  bindings.Add(RegisterMapBiologyData);
  bindings.Add(RegisterTroopsData);

  // The server-time path walker and the route types.
  bindings.Add(RegisterProceduralMonster);
  bindings.Add(RegisterTroopsRunningHelper);

  // The march manager and its companions.
  engine::TypeRegistry::Add(TroopsSoundHelper::StaticType());
  engine::TypeRegistry::Add(TroopsLodElement::StaticType());
  bindings.Add(RegisterTroopsMgr);
  bindings.Add(RegisterTroopsSoundHelper);
  bindings.Add(RegisterTroopsLodElement);
  bindings.Add(RegisterTroopsItemNotify);
  bindings.Add(RegisterTroopsItemNotifyEventArgs);
  bindings.Add(RegisterTroopsItemNotifyType);

  RegisterMarchesConfigKeys();
}

}  // namespace orvessa
