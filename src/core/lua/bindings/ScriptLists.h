#pragma once

#include <string>
#include <vector>

#include "platform/lua/LuaTable.h"

namespace orvessa {

// The string entries of an array table, in order; nothing for nil.
std::vector<std::string> StringsOf(const lua::LuaTable& table);

}  // namespace orvessa
