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
      .Method("ChangeState", &CRoleShowPlayer::ChangeState)
      .Method("PlayerStunAction", &CRoleShowPlayer::PlayerStunAction)
      .Method("PlayerDeadAction", &CRoleShowPlayer::PlayerDeadAction)
      .Property("RoleAction", &CRoleShowPlayer::RoleAction)
      .Property("transActionState", &CRoleShowPlayer::TransActionState)
      .Property("_lastChangeTime", &CRoleShowPlayer::LastChangeTime)
      .Property("_intervalTime", &CRoleShowPlayer::IntervalTime);
}

}  // namespace orvessa
