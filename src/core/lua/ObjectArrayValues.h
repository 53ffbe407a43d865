#pragma once

#include <any>
#include <optional>

#include "core/lua/ObjectArray.h"
#include "platform/lua/LuaTable.h"
#include "platform/lua/Value.h"

namespace orvessa {

// How the elements of an object array cross to the scripts and back.

// The element as a Lua value: an empty element, Lua values and handles, flags, numbers, texts
// and engine objects convert; nothing for a type Lua cannot hold (the caller says so).
std::optional<lua::Value> ToLuaValue(const std::any& element);

// The array part of a script's table (1 to its length, nils included), each element held as
// a lua::Value; empty for nil.
ObjectArray ObjectArrayOf(const lua::LuaTable& table);

}  // namespace orvessa
