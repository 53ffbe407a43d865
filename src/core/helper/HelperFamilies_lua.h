#pragma once

#include "platform/lua/Lua.h"

namespace orvessa {

// The bindings of Helper's file, text and geometry families (HelperFiles_lua.cpp), added to
// the one Helper class table by RegisterHelper.
void BindHelperFiles(lua::ClassBinder<>& binder);
void BindHelperText(lua::ClassBinder<>& binder);
void BindHelperMath(lua::ClassBinder<>& binder);
// The configuration dispatch (HelperConfig_lua.cpp).
void BindHelperConfig(lua::ClassBinder<>& binder);
// The reconnect entry points (HelperReconnect_lua.cpp).
void BindHelperReconnect(lua::ClassBinder<>& binder);
// The commands and script services (HelperCommands_lua.cpp) and the stage flags they use.
void BindHelperCommands(lua::ClassBinder<>& binder);
void RegisterGCMask(lua::LuaState& state);

}  // namespace orvessa
