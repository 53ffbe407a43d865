#include "platform/lua/GlobalMethodCall.h"

#include <exception>
#include <mutex>
#include <string>

#include "platform/lua/ErrorReporter.h"
#include "platform/lua/ProtectedCall.h"
#include "platform/lua/ValueStack.h"

namespace lua {

namespace {

// The two reads, run inside the door since a metamethod may run (and fail) in either. The
// names arrive as light userdata, so even making their Lua strings is protected.
int ReadGlobal(lua_State* L) {
  lua_getglobal(L, static_cast<const char*>(lua_touserdata(L, 1)));
  return 1;
}

int ReadField(lua_State* L) {
  lua_getfield(L, 1, static_cast<const char*>(lua_touserdata(L, 2)));
  return 1;
}

// Pushes read(name, above...) through the door: the value read lands on top.
void PushRead(lua_State* L, int handler, lua_CFunction read, const char* name, int table) {
  lua_pushcfunction(L, read);
  if (table != 0) lua_pushvalue(L, table);
  lua_pushlightuserdata(L, const_cast<char*>(name));
  CallThroughDoor(L, handler, table != 0 ? 2 : 1, 1);
}

}  // namespace

GlobalMethodCall CallGlobalMethod(LuaState& state, const char* global, const char* method,
                                  std::string_view first, std::span<const Value* const> args) {
  if (!state.IsOpen()) {
    ReportError("CallGlobalMethod: the Lua state is closed", "");
    return GlobalMethodCall::NoTable;
  }
  std::lock_guard<std::recursive_mutex> lock(state.Lock());
  lua_State* L = state.Raw();
  const int top = lua_gettop(L);
  const int count = static_cast<int>(args.size());
  GlobalMethodCall reached = GlobalMethodCall::NoTable;
  try {
    // The stack grows to: handler, table, method, then the call's table, first and args.
    const int handler = PushMessageHandlerAbove(L, top, count + 4);
    const int table = handler + 1;
    PushRead(L, handler, &ReadGlobal, global, 0);
    if (lua_type(L, table) == LUA_TTABLE) {
      reached = GlobalMethodCall::NoMethod;
      PushRead(L, handler, &ReadField, method, table);
      if (lua_type(L, table + 1) == LUA_TFUNCTION) {
        reached = GlobalMethodCall::Called;
        lua_pushvalue(L, table);
        lua_pushlstring(L, first.data(), first.size());
        for (const Value* arg : args) PushValue(L, *arg);
        // The table and the method stay below the call's slots: the method runs from where it
        // was read, and a failure cuts the stack back to below the handler all the same.
        CallThroughDoor(L, handler, count + 2, 0);
      }
    }
  } catch (const std::exception& error) {
    ReportFailure(error);
  }
  lua_settop(L, top);
  return reached;
}

}  // namespace lua
