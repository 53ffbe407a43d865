#pragma once

#include "platform/lua/ClassBinder.h"
#include "world/BuildManager.h"

namespace lua {
class LuaState;
}

namespace orvessa {

// The building manager's script binding is made in parts, one per area, each beside the code it
// binds; RegisterBuildManager (BuildManager_lua.cpp) runs them on one class table.
using BuildManagerBinder = lua::ClassBinder<BuildManager>;

// The NPCs and the caravan.
void BindBuildManagerNpcs(BuildManagerBinder& binder, lua::LuaState& state);

}  // namespace orvessa
