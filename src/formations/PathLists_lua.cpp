/*
 * Converts paths between C++ vectors and Lua tables and wraps script functions as C++ path
 * callbacks. Outgoing paths are built on the Lua stack by the Push helpers, then taken off the top
 * as table references. The callbacks look up the function's Lua state at the moment they run,
 * because a search may answer after that state has gone. In the other direction, PathResultOf
 * reads a script's result table field by field and checks the kind of each value.
 */
#include "formations/PathLists_lua.h"

#include <memory>
#include <utility>

#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Reference.h"

namespace orvessa::path_lists {

namespace {

// Leaves exactly one new table on top of the stack, which PathTable and PushPaths rely on. Two
// points give entries [1] and [2]; an empty path gives an empty table, not nil.
void PushPath(lua_State* L, const std::vector<engine::Vector3>& path) {
  luaL_checkstack(L, 3, "path");
  lua_createtable(L, static_cast<int>(path.size()), 0);
  lua_Integer index = 1;
  for (const engine::Vector3& point : path) {
    lua::Stack<engine::Vector3>::Push(L, point);
    // The pushed point is on top, so the table sits at -2; lua_rawseti pops the point and leaves
    // the table on top for the next round.
    lua_rawseti(L, -2, index++);
  }
}

void PushPaths(lua_State* L, const std::vector<std::vector<engine::Vector3>>& paths) {
  luaL_checkstack(L, 3, "paths");
  lua_createtable(L, static_cast<int>(paths.size()), 0);
  lua_Integer index = 1;
  for (const std::vector<engine::Vector3>& path : paths) {
    PushPath(L, path);
    // PushPath has left the inner list on top, and storing it pops it again, so the stack does not
    // grow with the number of paths.
    lua_rawseti(L, -2, index++);
  }
}

// The state the function lives in, or null once it is gone.
lua_State* LiveState(const lua::LuaFunction& function) {
  const std::shared_ptr<lua::Reference>& reference = function.GetReference();
  if (!reference || !reference->IsLive()) return nullptr;
  return reference->Core().L();
}

}  // namespace

lua::LuaTable PathTable(lua_State* L, const std::vector<engine::Vector3>& path) {
  PushPath(L, path);
  return lua::LuaTable(lua::Reference::FromTop(L));
}

lua::LuaTable PathsTable(lua_State* L, const std::vector<std::vector<engine::Vector3>>& paths) {
  PushPaths(L, paths);
  return lua::LuaTable(lua::Reference::FromTop(L));
}

void CallWithPoints(const lua::LuaFunction& function, const std::vector<engine::Vector3>& points) {
  // The state has to be found before the table is built, since the table must belong to the same
  // state as the function. A function without a reference ends here too.
  lua_State* L = LiveState(function);
  if (!L) return;
  function.Call({lua::Value(PathTable(L, points))});
}

PathfindingMove::PathCallback PathReceiverOf(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return nullptr;
  // The function is captured by value, so the receiver stays usable after the caller's copy is
  // gone.
  return [function](const std::vector<engine::Vector3>& path) { CallWithPoints(function, path); };
}

PathfindingMove::PathsCallback PathsReceiverOf(const lua::LuaFunction& function) {
  if (function.IsEmpty()) return nullptr;
  return [function](const std::vector<std::vector<engine::Vector3>>& paths) {
    lua_State* L = LiveState(function);
    if (!L) return;
    function.Call({lua::Value(PathsTable(L, paths))});
  };
}

navigation::PathResult PathResultOf(const lua::LuaTable& table) {
  navigation::PathResult result;
  if (table.IsEmpty()) return navigation::PathResult::Failed("no path");
  const lua::Value error = table.Get("error");
  // Only a real boolean true marks an error: {error = 1} or a missing field gives false.
  result.error = error.GetKind() == lua::Value::Kind::Boolean && error.AsBool();
  const lua::Value text = table.Get("errorLog");
  if (text.GetKind() == lua::Value::Kind::String) result.errorText = text.AsString();
  const lua::Value points = table.Get("vectorPath");
  // Without a table here the result keeps its default points, whatever the error flag says.
  if (points.GetKind() == lua::Value::Kind::Table) {
    result.points = Vector3sOf(points.AsTable(), 1, "vectorPath");
  }
  return result;
}

}  // namespace orvessa::path_lists
