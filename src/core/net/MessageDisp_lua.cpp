/*
 * Gives scripts a MessageDisp class: New makes a shared instance, and AddMessageDispMembers
 * supplies the methods.
 */
#include "core/net/MessageDisp_lua.h"

#include <memory>

#include "core/CoreSubsystem.h"

namespace orvessa {

void RegisterMessageDisp(lua::LuaState& state) {
  lua::SharedClassBinder<MessageDisp> binder(state, "MessageDisp");
  binder.Static("New", [] { return std::make_shared<MessageDisp>(); });
  AddMessageDispMembers(binder);
}

}  // namespace orvessa
