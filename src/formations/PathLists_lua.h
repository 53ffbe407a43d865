#pragma once

#include <vector>

#include "formations/PathfindingMove.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/Lua.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/navigation/PathResult.h"

namespace orvessa::path_lists {

// Paths cross to the scripts as a list of Vector3 tables (the start first); several paths as a
// list of such lists.

// The script function as the receiver of one path, or of several; nil gives no receiver. A
// function of a state that is gone is not called.
PathfindingMove::PathCallback PathReceiverOf(const lua::LuaFunction& function);
PathfindingMove::PathsCallback PathsReceiverOf(const lua::LuaFunction& function);
// Calls the function (when given) with the points as one list.
void CallWithPoints(const lua::LuaFunction& function, const std::vector<engine::Vector3>& points);

// A search result a script hands over: {error = flag, errorLog = text, vectorPath = points}.
navigation::PathResult PathResultOf(const lua::LuaTable& table);
// One path, and several, as tables of the state L.
lua::LuaTable PathTable(lua_State* L, const std::vector<engine::Vector3>& path);
lua::LuaTable PathsTable(lua_State* L, const std::vector<std::vector<engine::Vector3>>& paths);

}  // namespace orvessa::path_lists
