#pragma once

#include <string>
#include <vector>

#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The string entries of an array table, in order; nothing for nil.
std::vector<std::string> StringsOf(const lua::LuaTable& table);
// A new array table of the strings, in order.
lua::LuaTable TableOfStrings(lua::LuaState& state, const std::vector<std::string>& strings);

}  // namespace orvessa
