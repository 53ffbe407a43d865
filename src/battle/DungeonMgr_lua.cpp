#include "battle/BattleSubsystem.h"
#include "battle/DungeonMgr.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterDungeonMgr(lua::LuaState& state) {
  lua::ClassBinder<>(state, "DungeonMgr")
      .StaticField(
          "B_FINGEREVENT_FORBIDDEN_INGUIDE",
          [] { return DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE; },
          [](bool forbidden) { DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE = forbidden; })
      .StaticField(
          "B_INGUIDE", [] { return DungeonMgr::B_INGUIDE; },
          [](bool inGuide) { DungeonMgr::B_INGUIDE = inGuide; });
}

}  // namespace orvessa
