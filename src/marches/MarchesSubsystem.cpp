#include "marches/MarchesSubsystem.h"

#include "core/lua/ScriptBindingList.h"
#include "marches/Map3DBossControl.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyMoveHelper.h"
#include "marches/MapBiologyNodeHelper.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsFormationStatusHelper.h"
#include "marches/TroopsItemLod2.h"
#include "marches/TroopsLodElement.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsSettings.h"
#include "marches/TroopsSoundHelper.h"
#include "marches/TroopsUnit.h"
#include "marches/UnitMove.h"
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
  bindings.Add(RegisterTroopsOPEventArgs);

  // The server-time path walker and the route types.
  bindings.Add(RegisterProceduralMonster);
  bindings.Add(RegisterTroopsRunningHelper);

  // The creature base and its template's node references.
  engine::TypeRegistry::Add(MapBiologyNodeHelper::StaticType());
  engine::TypeRegistry::Add(MapModelBiologyNodeHelper::StaticType());
  bindings.Add(RegisterMapBiologyNodeHelper);
  bindings.Add(RegisterIUnitMovingHandler);
  // The per-frame mover.
  engine::TypeRegistry::Add(MapBiologyOperation::StaticType());
  engine::TypeRegistry::Add(ScoutOperation::StaticType());
  bindings.Add(RegisterMapBiologyOperation);
  // The alternative mover.
  engine::TypeRegistry::Add(MapBiologyMoveHelper::StaticType());
  bindings.Add(RegisterMapBiologyMoveHelper);
  // The drawn units, the far-zoom symbols and the creature facade.
  engine::TypeRegistry::Add(TroopsUnit::StaticType());
  engine::TypeRegistry::Add(UnitMove::StaticType());
  engine::TypeRegistry::Add(TroopsFormationStatusHelper::StaticType());
  engine::TypeRegistry::Add(TroopsItemLod2::StaticType());
  engine::TypeRegistry::Add(MapBiologyMgr::StaticType());
  bindings.Add(RegisterTroopsUnit);
  bindings.Add(RegisterTroopsItem);
  bindings.Add(RegisterTroopsFormationStatus);
  bindings.Add(RegisterTroopsUnitData);
  bindings.Add(RegisterTroopsItemLod2);
  bindings.Add(RegisterTilod2item);
  bindings.Add(RegisterMapBiologyMgr);

  // The march manager and its companions.
  engine::TypeRegistry::Add(TroopsSoundHelper::StaticType());
  engine::TypeRegistry::Add(TroopsLodElement::StaticType());
  bindings.Add(RegisterTroopsMgr);
  bindings.Add(RegisterTroopsSoundHelper);
  bindings.Add(RegisterTroopsLodElement);
  bindings.Add(RegisterTroopsItemNotify);
  bindings.Add(RegisterTroopsItemNotifyEventArgs);
  bindings.Add(RegisterTroopsItemNotifyType);
  // Scouts and carts.
  bindings.Add(RegisterScoutData);
  bindings.Add(RegisterScoutItem);

  // The arena and dungeon marches.
  bindings.Add(RegisterArenaTroopsItem);
  bindings.Add(RegisterDungeonTroopsItem);

  // The world's monsters: unit monsters, the holy-spring monster, bosses and model monsters.
  bindings.Add(RegisterProceduralMonsterHolySpring);
  bindings.Add(RegisterProceduralMonsterBoss);
  bindings.Add(RegisterProceduralMonsterModel);
  // The boss's attack controller on its model.
  engine::TypeRegistry::Add(Map3DBossControl::StaticType());
  bindings.Add(RegisterMap3DBossControl);

  RegisterMarchesConfigKeys();
}

}  // namespace orvessa
