#include "battle/BattleSubsystem.h"
#include "battle/DungeonMgr.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterDungeonMgr(lua::LuaState& state) {
  lua::ClassBinder<>(state, "DungeonMgr")
      .StaticField(
          "B_FINGEREVENT_FORBIDDEN_INGUIDE",
          [] { return DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE; },
          [](bool forbidden) { DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE = forbidden; });
}

}  // namespace orvessa
