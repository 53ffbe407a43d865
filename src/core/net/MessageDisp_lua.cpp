#include "core/net/MessageDisp_lua.h"

#include "core/CoreSubsystem.h"
#include "platform/lua/Constructors.h"

namespace orvessa {

void RegisterMessageDisp(lua::LuaState& state) {
  lua::ClassBinder<lua::ScriptOwned<MessageDisp>> binder(state, "MessageDisp");
  binder.Static("New", lua::OwnedConstructor<MessageDisp>());
  AddMessageDispMembers(binder);
}

}  // namespace orvessa
