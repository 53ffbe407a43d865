#include "marches/TroopsMgrBindings.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The status sets and the heading are on the class table; the orientation, colour and grade
// rules on TroopsMgr.Instance. ConvertToDirection and SetPathColor stay off the scripts.
void BindTroopsMgrRules(TroopsMgrBinder& binder, lua::LuaState& /*state*/) {
  binder.Static("IsMoveStatus", &TroopsMgr::IsMoveStatus)
      .Static("IsBattleStatus", &TroopsMgr::IsBattleStatus)
      .Method("IsTroopInBuild", &TroopsMgr::IsTroopInBuild)
      .Method("GetOrientationByIndex", &TroopsMgr::GetOrientationByIndex)
      .Method("GetOrientationIndexByOrientation", &TroopsMgr::GetOrientationIndexByOrientation)
      .Method("IsValidOrientation", &TroopsMgr::IsValidOrientation)
      .Method("DireToOrientation", &TroopsMgr::DireToOrientation)
      .Method("DireToPlayAnimOrientation", &TroopsMgr::DireToPlayAnimOrientation)
      .Static("GetCoordAgle", &TroopsMgr::GetCoordAgle)
      .Method("GetSpriteSheetColorByRelation", &TroopsMgr::GetSpriteSheetColorByRelation)
      .Method("GetTroopsPathColor", &TroopsMgr::GetTroopsPathColor)
      .Method("GetTroopsPathType", &TroopsMgr::GetTroopsPathType)
      .Method("GetTroopsGradeByTroopsID", &TroopsMgr::GetTroopsGradeByTroopsID);
}

}  // namespace orvessa
