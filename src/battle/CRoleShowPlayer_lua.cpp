#include "battle/BattleSubsystem.h"
#include "battle/CRoleShowPlayer.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCRoleShowPlayer(lua::LuaState& state) {
  lua::ClassBinder<CRoleShowPlayer>(state, "CRoleShowPlayer")
      .Static("New", lua::ComponentConstructor<CRoleShowPlayer>())
      .Method("NotifyActionChanged", &CRoleShowPlayer::NotifyActionChanged)
      .Method("ChangeAction", &CRoleShowPlayer::ChangeAction)
      .Method("ChangeState", &CRoleShowPlayer::ChangeState);
}

}  // namespace orvessa
