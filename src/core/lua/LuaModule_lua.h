#pragma once

#include <type_traits>

#include "core/lua/LuaModule.h"
#include "platform/lua/SharedObject.h"

// A Lua host crosses to the scripts as a shared object (LuaModule.Instance, LuaModule.New(),
// the entry's GetLuaModule()).
template <>
struct lua::SharedClass<orvessa::LuaModule> : std::true_type {};
