/*
 * Opens CRoleShowPlayer to scripts. Its actions and plain getters are methods, while RoleAction is
 * a property. The sequence count and list are static fields with a getter and no setter.
 */
#include "battle/BattleSubsystem.h"
#include "battle/CRoleShowPlayer.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterCRoleShowPlayer(lua::LuaState& state) {
  // RoleAction runs its child search on a script's read too, so the read can fill the held
  // reference.
  lua::ClassBinder<CRoleShowPlayer>(state, "CRoleShowPlayer")
      .Static("New", lua::ComponentConstructor<CRoleShowPlayer>())
      .Method("NotifyActionChanged", &CRoleShowPlayer::NotifyActionChanged)
      .Method("ChangeAction", &CRoleShowPlayer::ChangeAction)
      .Method("ChangeState", &CRoleShowPlayer::ChangeState)
      .Method("PlayerStunAction", &CRoleShowPlayer::PlayerStunAction)
      .Method("PlayerDeadAction", &CRoleShowPlayer::PlayerDeadAction)
      .Property("RoleAction", &CRoleShowPlayer::RoleAction)
      .Method("TransActionState", &CRoleShowPlayer::TransActionState)
      .Method("LastChangeTime", &CRoleShowPlayer::LastChangeTime)
      .Method("IntervalTime", &CRoleShowPlayer::IntervalTime)
      .StaticField("kSequenceCount", [] { return CRoleShowPlayer::kSequenceCount; })
      // The show sequences as a table of arrays of actions, counted from 1.
      .StaticField("_actionRandomList", [&state] {
        // A new table is built on each read, so a script that changes it does not alter the
        // program's list. The lambda refers to the Lua state, which must therefore outlive this
        // binding.
        lua::LuaTable sequences = state.NewTable();
        for (size_t i = 0; i < CRoleShowPlayer::_actionRandomList.size(); ++i) {
          lua::LuaTable actions = state.NewTable();
          for (size_t j = 0; j < CRoleShowPlayer::_actionRandomList[i].size(); ++j) {
            // Shifts C++ index 0 to script index 1, so the attack action stands at [1][1] and
            // victory at [5][1].
            actions.Set(static_cast<int64_t>(j + 1),
                        lua::Value(CRoleShowPlayer::_actionRandomList[i][j]));
          }
          sequences.Set(static_cast<int64_t>(i + 1), lua::Value(actions));
        }
        return sequences;
      });
}

}  // namespace orvessa
