#include <cstdint>

#include "marches/MarchesSubsystem.h"
#include "marches/TroopsMgr.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterTroopsMgr(lua::LuaState& state) {
  lua::ClassBinder<>(state, "TroopsMgr")
      .StaticField("DefaultSimplyTroopsNum", [] { return TroopsMgr::DefaultSimplyTroopsNum; })
      .StaticField("DefaultSimplySkillNum", [] { return TroopsMgr::DefaultSimplySkillNum; })
      .StaticField(
          "SimplyTroopsNum", [] { return TroopsMgr::SimplyTroopsNum; },
          [](int32_t count) { TroopsMgr::SimplyTroopsNum = count; })
      .StaticField(
          "SimplySkillNum", [] { return TroopsMgr::SimplySkillNum; },
          [](int32_t count) { TroopsMgr::SimplySkillNum = count; });
}

}  // namespace orvessa
