#include <utility>

#include "battle/BattleSubsystem.h"
#include "battle/KERoleAction.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterKERoleAction(lua::LuaState& state) {
  lua::ClassBinder<KERoleAction>(state, "KERoleAction")
      .Static("New", lua::ComponentConstructor<KERoleAction>())
      // A script completion receives the role action and the rate.
      .Method("SetAction",
              [](KERoleAction& role, int action, const lua::LuaFunction& completion) {
                KERoleAction::Completion call;
                if (!completion.IsEmpty()) {
                  call = [completion](KERoleAction& self, int rate) {
                    completion.Call({lua::Value(&self), lua::Value(rate)});
                  };
                }
                role.SetAction(action, std::move(call));
              })
      .Property("EnableActionReset", &KERoleAction::EnableActionReset,
                &KERoleAction::SetEnableActionReset);
}

}  // namespace orvessa
