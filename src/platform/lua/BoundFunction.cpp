#include "platform/lua/BoundFunction.h"

#include <cstdlib>
#include <new>
#include <string>

#include "platform/lua/LuaException.h"
#include "platform/lua/StackGuard.h"

namespace lua::detail {

namespace {

char functionSetMetatableKey;

int CollectFunctionSet(lua_State* L) {
  static_cast<FunctionSet*>(lua_touserdata(L, 1))->~FunctionSet();
  return 0;
}

void PushFunctionSetMetatable(lua_State* L) {
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, &functionSetMetatableKey) == LUA_TTABLE) return;
  lua_pop(L, 1);
  lua_createtable(L, 0, 2);
  lua_pushcfunction(L, CollectFunctionSet);
  lua_setfield(L, -2, "__gc");
  // Kept from scripts: the set must be destroyed exactly once, by the collector.
  lua_pushboolean(L, 0);
  lua_setfield(L, -2, "__metatable");
  lua_pushvalue(L, -1);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &functionSetMetatableKey);
}

[[noreturn]] void RaiseNoOverload(lua_State* L, const FunctionSet& set) {
  std::string kinds;
  for (int i = 1; i <= lua_gettop(L); ++i) {
    if (i > 1) kinds += ", ";
    kinds += ArgumentTypeName(L, i);
  }
  luaL_error(L, "bad argument to '%s' (no overload takes (%s))", set.name.c_str(), kinds.c_str());
  std::abort();  // not reached: luaL_error does not return
}

// The Lua side of every bound function; upvalue 1 is its FunctionSet.
int Dispatch(lua_State* L) {
  auto& set = *static_cast<FunctionSet*>(lua_touserdata(L, lua_upvalueindex(1)));
  bool failed = false;
  std::string failure;
  try {
    if (set.overloads.size() == 1) return set.overloads.front()->Call(L, set.name.c_str());
    const int count = lua_gettop(L);
    for (const auto& overload : set.overloads) {
      if (overload->Accepts(L, count)) return overload->Call(L, set.name.c_str());
    }
  } catch (const std::exception& error) {
    failed = true;
    failure = error.what();
  }
  // Raised here, after the callable's frames and the catch block are gone.
  if (!failed) RaiseNoOverload(L, set);
  lua_pushlstring(L, failure.data(), failure.size());
  return lua_error(L);
}

}  // namespace

void PushFunctionSet(lua_State* L, std::string name, OverloadList overloads) {
  if (!lua_checkstack(L, 3)) throw LuaException("Lua stack overflow");
  StackGuard guard(L, 1);
  // The metatable first: once the set is built nothing may raise before its finalizer is set.
  PushFunctionSetMetatable(L);
  void* block = lua_newuserdata(L, sizeof(FunctionSet));
  new (block) FunctionSet{std::move(name), std::move(overloads), {}};
  lua_insert(L, -2);
  lua_setmetatable(L, -2);
  lua_pushcclosure(L, Dispatch, 1);
}

FunctionSet* ToFunctionSet(lua_State* L, int index) {
  if (lua_tocfunction(L, index) != Dispatch) return nullptr;
  if (!lua_getupvalue(L, index, 1)) return nullptr;
  auto* set = static_cast<FunctionSet*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return set;
}

}  // namespace lua::detail
