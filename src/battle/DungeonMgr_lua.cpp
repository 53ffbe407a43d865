#include <memory>

#include "battle/BattleSubsystem.h"
#include "battle/DungeonMgr.h"
#include "marches/MapBiology.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"

namespace orvessa {

void RegisterDungeonMgr(lua::LuaState& state) {
  lua::ClassBinder<>(state, "DungeonMgr")
      .StaticField(
          "B_FINGEREVENT_FORBIDDEN_INGUIDE",
          [] { return DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE; },
          [](bool forbidden) { DungeonMgr::B_FINGEREVENT_FORBIDDEN_INGUIDE = forbidden; })
      .StaticField(
          "B_INGUIDE", [] { return DungeonMgr::B_INGUIDE; },
          [](bool inGuide) { DungeonMgr::B_INGUIDE = inGuide; })
      .StaticField(
          "B_INDUNGEON", [] { return DungeonMgr::B_INDUNGEON; },
          [](bool shown) { DungeonMgr::B_INDUNGEON = shown; })
      .StaticField(
          "B_INDUNGEON_BTTALING", [] { return DungeonMgr::B_INDUNGEON_BTTALING; },
          [](bool battling) { DungeonMgr::B_INDUNGEON_BTTALING = battling; })
      .Static("SetDungeonTrunToTarget",
              [](const std::shared_ptr<ProceduralElememt>& creature) {
                DungeonMgr::SetDungeonTrunToTarget(dynamic_cast<MapBiology*>(creature.get()));
              })
      .Static("GetEndPointCheckDistance", &DungeonMgr::GetEndPointCheckDistance);
}

}  // namespace orvessa
