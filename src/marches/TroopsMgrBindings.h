#pragma once

#include "marches/TroopsMgr.h"
#include "platform/lua/ClassBinder.h"

namespace lua {
class LuaState;
}

namespace orvessa {

// The march manager's script binding is made in parts, one per area of the manager, each beside
// the code it binds; RegisterTroopsMgr (TroopsMgr_lua.cpp) runs them on one class table.
using TroopsMgrBinder = lua::ClassBinder<TroopsMgr>;

// The status, orientation and colour rules.
void BindTroopsMgrRules(TroopsMgrBinder& binder, lua::LuaState& state);
// The march registry (TroopsMgrRegistry_lua.cpp).
void BindTroopsMgrRegistry(TroopsMgrBinder& binder, lua::LuaState& state);
// The scout registry (TroopsMgrScouts_lua.cpp).
void BindTroopsMgrScouts(TroopsMgrBinder& binder);
// The scene input and the march-control relays (TroopsMgrInput_lua.cpp).
void BindTroopsMgrInput(TroopsMgrBinder& binder);

}  // namespace orvessa
