/*
 * Gives an engine object one userdata per Lua state and recovers the block from a stack value.
 * PushObject asks the state's cache first and, on a miss, builds a block under the class metatable
 * from ProxyClass. ToProxy goes by that metatable's marker, so other userdata yields null instead
 * of a misread block.
 */
#include "platform/lua/ObjectProxy.h"

#include <cstdlib>
#include <new>

#include "platform/engine/core/Component.h"
#include "platform/lua/LuaException.h"
#include "platform/lua/ProxyClass.h"
#include "platform/lua/StackGuard.h"

namespace lua {

namespace {

char proxyCacheKey;  // registry[&proxyCacheKey] = weak-valued { [instance id] = proxy }

void PushProxyCache(lua_State* L) {
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, &proxyCacheKey) == LUA_TTABLE) return;
  lua_pop(L, 1);
  lua_newtable(L);
  lua_createtable(L, 0, 1);
  lua_pushliteral(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  lua_pushvalue(L, -1);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &proxyCacheKey);
}

}  // namespace

void PushObject(lua_State* L, engine::Object* object) {
  if (!object || !object->IsAlive()) {
    lua_pushnil(L);
    return;
  }
  if (!lua_checkstack(L, 6)) throw LuaException("Lua stack overflow");
  StackGuard guard(L, 1);
  PushProxyCache(L);
  const int cache = lua_gettop(L);
  // The collector clears a dead proxy's entry before running its finalizer, so a hit is never a
  // destroyed block; nil falls through to building a new one.
  if (lua_rawgeti(L, cache, object->GetInstanceID()) == LUA_TUSERDATA) {
    lua_remove(L, cache);
    return;
  }
  lua_pop(L, 1);
  // The metatable first: once the block is built nothing may raise before its finalizer is set.
  auto* component = dynamic_cast<engine::Component*>(object);
  PushProxyMetatable(L, object->TypeName(), component ? &component->GetType() : nullptr);
  void* block = lua_newuserdata(L, sizeof(ProxyBox));
  new (block) ProxyBox{engine::Ref<engine::Object>(object)};
  lua_insert(L, -2);
  lua_setmetatable(L, -2);
  lua_pushvalue(L, -1);
  // Storing may raise for lack of memory, but by now the block has its metatable, whose finalizer
  // releases the handle.
  lua_rawseti(L, cache, object->GetInstanceID());
  lua_remove(L, cache);
}

ProxyBox* ToProxy(lua_State* L, int index) {
  void* block = lua_touserdata(L, index);
  // A light userdata also gives a non-null pointer, with no block of ours behind it, hence the
  // type check.
  if (!block || lua_type(L, index) != LUA_TUSERDATA) return nullptr;
  if (!lua_getmetatable(L, index)) return nullptr;
  const bool proxy = IsProxyMetatable(L, -1);
  lua_pop(L, 1);
  return proxy ? static_cast<ProxyBox*>(block) : nullptr;
}

void RaiseDestroyed(lua_State* L, int index) {
  luaL_getmetafield(L, index, "__name");
  const char* className = lua_tostring(L, -1);
  luaL_error(L, "attempt to use a destroyed %s", className ? className : "object");
  std::abort();  // not reached: luaL_error does not return
}

}  // namespace lua
